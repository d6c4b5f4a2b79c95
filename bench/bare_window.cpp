// A bare Qt window: the least a Qt widgets program does to put a window of
// the main window's size on screen. ./bench/startup measures the program
// against it.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(674, 478);
    window.show();
    return app.exec();
}
