/*
 * Application-wide setup runs before the window is built; exec then handles its events.
 */
#include "app/form1.h"
#include "common/appearance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    Form1 window;
    window.show();
    return app.exec();
}
