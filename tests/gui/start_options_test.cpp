// The options that only print are answered with no display at all: over
// ssh, in a script, in a package check.
#include <QProcess>
#include <QtTest>

#include "QuillonVersion.h"

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void printingOptionsNeedNoDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        const QString program = QStringLiteral(QUILLON_PROGRAM);
        struct Case {
            QStringList arguments;
            QString printed;  // a part of what it prints
        };
        const Case cases[] = {
            {{QStringLiteral("--version")}, QStringLiteral("Quillon " QUILLON_VERSION "\n")},
            {{QStringLiteral("-v")}, QStringLiteral("Quillon " QUILLON_VERSION "\n")},
            {{QStringLiteral("--help")}, QStringLiteral("--no-splash")},
            {{QStringLiteral("-h")}, QStringLiteral("Writes the HTML for applets and page effects.")},
            // The help document is copied beside the program as it is built.
            {{QStringLiteral("--help-location")},
             QFileInfo(program).absoluteDir().filePath(QStringLiteral("quillon-help.html")) + QLatin1Char('\n')},
            {{QStringLiteral("--no-splash"), QStringLiteral("--version")},
             QStringLiteral("Quillon " QUILLON_VERSION "\n")},
            // With the toolkit's own options.
            {{QStringLiteral("--help-all")}, QStringLiteral("--platform <platformName[:options]>")},
        };
        for (const auto& c : cases) {
            const QString what = c.arguments.join(QLatin1Char(' '));
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(program, c.arguments);
            QVERIFY2(run.waitForFinished(30000), qPrintable(what));
            const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
            const QString err = QString::fromLocal8Bit(run.readAllStandardError());
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                     qPrintable(what + QStringLiteral(": ") + err));
            QVERIFY2(out.contains(c.printed), qPrintable(what + QStringLiteral(": ") + out));
        }
    }
};

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "start_options_test.moc"
