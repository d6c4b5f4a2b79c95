#pragma once
// Building the contents of the main window's panels: captions, figures,
// fields and lists placed in twips from the panel's top left corner.
// Captions read right to left: a heading stands right of its field or
// above it.

#include "ui/controls/controls.h"

#include <QStringView>

namespace build {

using OnClick = ui::Field::OnClick;

using ui::Column;

inline constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment Centre = Qt::AlignCenter;

// The key sets of numeric fields.
extern const QStringView Whole;
extern const QStringView Decimal;

// A caption; one with line breaks wraps.
ui::Label *caption(QWidget *parent, const QString &name, const QString &text, double left, double top,
                   double width, double height, Qt::Alignment alignment = Right);

// A computed figure: a sunken box with the number in its middle, read out
// after its headings.
ui::Label *figure(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                  double width, double height, const QString &text = {});

// A field, named for screen readers after its headings.
ui::Field *field(QWidget *parent, const QString &name, const ui::Headings &headings, const QString &start,
                 double left, double top, double width, double height, QStringView keySet, OnClick onClick,
                 bool readOnly = false);

ui::DropList *dropList(QWidget *parent, const QString &name, const ui::Headings &headings, double left, double top,
                       double width, double height, bool editable = false);

// A sunken line across a panel between its bands.
void separator(QWidget *parent, double left, double top, double width);

// A design name: "Label6" or, with an index, "Label6(5)".
inline QString name(const char *base, int index = -1) { return ui::designName(base, index); }

} // namespace build
