#include "ui/controls/appearance.h"

#include "ui/controls/colours.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace ui {

void setUpApplication(QApplication &app)
{
    initResources();
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The UI cut of the Arabic face keeps list rows compact; Latin digits come
    // from the matching Latin face.
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans")});
    font.setPointSizeF(9);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, colours::WindowPaper);
    palette.setColor(QPalette::Button, colours::ButtonPaper);
    palette.setColor(QPalette::Highlight, colours::Navy);
    app.setPalette(palette);
}

} // namespace ui
