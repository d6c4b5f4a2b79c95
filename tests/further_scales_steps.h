#pragma once
// The number of steps of every grade of the further scales, as the
// published scales give them: by body code and category code, one count per
// grade in list order; 0 for the imams' and the khuwaya's rewards, which
// have no steps.

#include <QList>

namespace stated {

struct CategoryGrades {
    int body;
    int category;
    QList<int> steps;
};

inline QList<int> times(int count, int steps)
{
    return QList<int>(count, steps);
}

inline QList<CategoryGrades> furtherScales()
{
    QList<CategoryGrades> all{
        {99, 1, times(9, 0)},
        {99, 2, times(22, 0)},
        {6, 1, times(10, 17) + QList<int>{16, 15, 14, 13, 12}},
        {6, 2, times(4, 15)},
        {6, 3, {17, 17, 18, 20, 20}},
        {7, 1, times(17, 17)},
        {11, 1, times(10, 15)},
        {10, 1, times(7, 10)},
        {21, 1, times(3, 11)},
        {21, 2, times(3, 11)},
        {21, 3, times(2, 11)},
        {21, 4, times(2, 10)},
        {21, 5, times(2, 7)},
    };
    for (int category = 1; category <= 11; ++category)
        all.append({3, category, times(7, 4)});
    return all;
}

// The body codes in list order.
inline QList<int> bodies()
{
    return {99, 6, 7, 11, 10, 21, 3};
}

} // namespace stated
