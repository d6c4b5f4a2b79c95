#pragma once
// Sizes of texts on a page laid out without the printer's fonts: how far
// apart lines stand and how wide a text is, estimated from its characters,
// and where a text wraps in a column of so many characters.

#include <QString>
#include <QStringList>

namespace print {

inline constexpr double CmPerPoint = 2.54 / 72;

// Lines stand this many times their type size apart.
inline constexpr double LineSpacing = 1.5;

// A digit of the page's face is 0.56 em wide, an Arabic letter about 0.4 em
// on average; 0.6 em a character leaves every text of figures or Arabic
// words room to spare.
inline constexpr double EmPerCharacter = 0.6;

constexpr double pitchCm(double pointSize)
{
    return pointSize * LineSpacing * CmPerPoint;
}

constexpr double characterCm(double pointSize)
{
    return pointSize * EmPerCharacter * CmPerPoint;
}

// The lines of a text in a column `width` characters wide, its words
// wrapped where a line is full; a word longer than the column stands whole
// on a line of its own. A text without words is one empty line.
QStringList wrapped(const QString &text, int width);

} // namespace print
