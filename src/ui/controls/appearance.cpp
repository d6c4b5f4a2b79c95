#include "ui/controls/appearance.h"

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
    palette.setColor(QPalette::Window, QColor(238, 242, 248));
    palette.setColor(QPalette::Button, QColor(241, 244, 252));
    palette.setColor(QPalette::Highlight, QColor(43, 76, 126));
    app.setPalette(palette);
}

} // namespace ui
