// The yardsticks for start-up: an empty Qt main window, and with --label the
// same window showing one line of text (which pays for the font set-up every
// window with text pays).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        window.setCentralWidget(new QLabel(QStringLiteral("Choose an applet to create:")));
    window.resize(560, 400);
    window.show();
    return app.exec();
}
