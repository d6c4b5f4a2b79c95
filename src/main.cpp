#include "ui/main/form1.h"
#include "ui/controls/appearance.h"
#include "ui/controls/zoom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::zoom::restoreSaved();
    ui::zoom::watchKeys(app);
    Form1 window;
    window.show();
    return app.exec();
}
