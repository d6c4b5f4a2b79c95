/*
 * Fills each line greedily, word by word, counting characters and joining words with single
 * spaces.
 */
#include "core/output/page_measure.h"

namespace print {

QStringList wrapped(const QString &text, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The empty check keeps an overlong word from leaving a blank line before it; 1 counts the
        // joining space.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines;
}

} // namespace print
