#include "ui/controls/appearance.h"

#include "ui/controls/colours.h"
#include "ui/controls/keyboard.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace ui {

void setUpApplication(QApplication &app)
{
    initResources();
    // Where the program keeps what it remembers between runs.
    QCoreApplication::setOrganizationName(QStringLiteral("tarvelo"));
    QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
    // The icon the menu entry names, on every window.
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvelo.Tarvelo"));
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Qt's own texts (the buttons of a message, a field's menu, the file
    // dialog) in Arabic, from the translations Qt ships.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Arabic, QLocale::SaudiArabia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexts);

    // The UI cut of the Arabic face keeps list rows compact; Latin digits come
    // from the matching Latin face.
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans")});
    font.setPointSizeF(FontPoints);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, colours::WindowPaper);
    palette.setColor(QPalette::Button, colours::ButtonPaper);
    palette.setColor(QPalette::Highlight, colours::Navy);
    app.setPalette(palette);

    watchMenuKeys(app);
}

} // namespace ui
