#include "authoring/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Torvale"));

    Torvale::Form1 window;
    if (window.hasEnded())
        return 0;
    window.show();
    return app.exec();
}
