#include "player/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Ambrel"));

    Ambrel::Form1 window;
    // An empty pool ends the program while the window loads, before it is ever shown.
    if (window.hasEnded())
        return 0;
    window.show();
    return app.exec();
}
