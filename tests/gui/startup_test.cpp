// What start-up loads: the main window's pictures were drawn when the program
// was built, and Qt's own pictures are read with Qt's PNG reader, so showing
// the main window loads no SVG library and no image plugin. Those come when
// a later window first needs them. Nor does it load the browser engine: the
// live view module brings it when a live window first opens.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowLoadsNoPictureLibraries()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The dynamic linker lists every library it loads.
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(QUILLON_PROGRAM), {QStringLiteral("--no-splash"), QStringLiteral("--quit-when-shown")});
        QVERIFY(run.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(err.right(2000)));
        const QRegularExpression loaded(QStringLiteral("file=(\\S+)"));
        QStringList libraries;
        for (auto it = loaded.globalMatch(err); it.hasNext();)
            libraries << it.next().captured(1);
        // The toolkit's window plugin was loaded: the list is the real one.
        QVERIFY2(libraries.filter(QStringLiteral("platforms/")).size() > 0, qPrintable(libraries.join(u' ')));
        for (const QString& library : std::as_const(libraries)) {
            QVERIFY2(!library.contains(QStringLiteral("Qt6Svg")) && !library.contains(QStringLiteral("imageformats/")) &&
                         !library.contains(QStringLiteral("iconengines/")),
                     qPrintable(library));
            QVERIFY2(!library.contains(QStringLiteral("WebEngine")) && !library.contains(QStringLiteral("quillon_liveview")),
                     qPrintable(library));
        }
    }

    void measuringOptionIsNotListed()
    {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(QUILLON_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(run.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
        QVERIFY(out.contains(QStringLiteral("--no-splash")));
        QVERIFY(!out.contains(QStringLiteral("quit-when-shown")));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
