#include "ui/controls/appearance.h"

#include "ui/controls/colours.h"
#include "ui/controls/keyboard.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace ui {
namespace {

// Fusion, with the buttons of Qt's dialogs (save, open, print) showing their
// texts only. Fusion lays a button's icon and text out for left to right:
// right to left it pushes the text against the button's edge, past it, and
// "إلغاء" shows cut.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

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
    app.setStyle(new ProgramStyle);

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
    watchExplanationKey(app);
}

} // namespace ui
