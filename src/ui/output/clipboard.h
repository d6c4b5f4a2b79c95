#pragma once
// Copying figures to the clipboard as plain text.

#include "core/output/table_export.h"

#include <QList>
#include <QString>

class QWidget;

namespace ui {
class Field;
class Label;
} // namespace ui

namespace copying {

// Puts the text exactly as shown on the clipboard and confirms it with
// "تم نسخ" and the copied text.
void copyFigure(QWidget *parent, const QString &text);

// Every figure copies as shown: a double-click (or, for the totals that
// copy on a click, a click) or Ctrl+C while it has the focus puts its text
// on the clipboard and confirms it.
void copyOnDoubleClick(ui::Label *label);
void copyOnClick(ui::Label *label);
void copyOnDoubleClick(ui::Field *field);

// Puts the whole table on the clipboard as tab-separated text, which a
// spreadsheet pastes as cells, and confirms it with a passing note at the
// widgets that show it: "تم نسخ الجدول: 15 صفاً". A table without rows has
// nothing to copy: the clipboard keeps what it held, and the note says
// "الجدول فارغ: لم يُنسخ شيء".
void copyTable(const QList<QWidget *> &shownIn, const exporting::Table &table);

// Puts the text on the clipboard without a message.
void copyQuietly(const QString &text);

// The overtime summary: six texts separated by tabs, no line break at the
// end; a seventh names the scale when it must be named (model::scaleNamed).
QString overtimeLine(const QString &grade, const QString &basic, const QString &transport,
                     const QString &reward, const QString &transportAllowance, const QString &total,
                     const QString &scale = {});

} // namespace copying
