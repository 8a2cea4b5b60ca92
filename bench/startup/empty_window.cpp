// The yardsticks for start-up: an empty Qt main window, and with --label the
// same window showing one line of text (which pays for the font set-up every
// window with text pays). --quit-when-shown ends it after its first paint,
// as it does the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/QuitWhenShown.h"

int main(int argc, char** argv)
{
    const bool quitWhenShown = quillon::app::takeQuitWhenShown(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        window.setCentralWidget(new QLabel(QStringLiteral("Choose an applet to create:")));
    window.resize(560, 400);
    if (quitWhenShown)
        quillon::app::quitWhenShown(&window);
    window.show();
    return app.exec();
}
