// Where libdbus has to start a session bus, start-up leaves fontconfig's
// set-up to the main thread; the rule that tells that case apart.
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/StartUp.h"

// Checks sessionBusToBeStarted(), which decides from the bus address and the runtime folder
// whether a session bus would still have to be started.
class SessionBusRuleTest : public QObject {
    Q_OBJECT

private slots:
    // A given address wins whatever the folder holds; without one, only a socket at bus counts,
    // and a plain file, nothing or no folder at all each mean a bus to start.
    void sessionBusToBeStarted_data()
    {
        QTest::addColumn<QByteArray>("address");
        // What lies at <runtime folder>/bus: "socket", "file" or "nothing";
        // "no folder" leaves the runtime folder unset.
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("toBeStarted");
        QTest::newRow("address given") << QByteArray("unix:path=/tmp/bus") << QStringLiteral("nothing") << false;
        QTest::newRow("bus socket") << QByteArray() << QStringLiteral("socket") << false;
        QTest::newRow("a file named bus") << QByteArray() << QStringLiteral("file") << true;
        QTest::newRow("nothing") << QByteArray() << QStringLiteral("nothing") << true;
        QTest::newRow("no runtime folder") << QByteArray() << QStringLiteral("no folder") << true;
    }

    void sessionBusToBeStarted()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, runtime);
        QFETCH(bool, toBeStarted);

        // The temporary folder acts as the runtime folder for every row.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray bus = QFile::encodeName(folder.filePath(QStringLiteral("bus")));
        int listening = -1;
        if (runtime == QLatin1StringView("socket")) {
            // A Unix stream socket bound at <folder>/bus; bind creates the socket's entry in the
            // folder, and no listen call is made.
            listening = socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(listening >= 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            // The path must fit with room for its end byte; where is zero-initialised, so the byte
            // after the copied path is already zero.
            QVERIFY(std::size_t(bus.size()) < sizeof where.sun_path);
            std::memcpy(where.sun_path, bus.constData(), std::size_t(bus.size()));
            QCOMPARE(bind(listening, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
        } else if (runtime == QLatin1StringView("file")) {
            // An empty regular file named bus, closed when file leaves its scope.
            QFile file(QFile::decodeName(bus));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // An empty array stands for an unset runtime folder.
        const QByteArray runtimeFolder =
            runtime == QLatin1StringView("no folder") ? QByteArray() : QFile::encodeName(folder.path());

        QCOMPARE(quillon::app::sessionBusToBeStarted(address, runtimeFolder), toBeStarted);
        // Closes the descriptor; the socket's entry stays in the folder until QTemporaryDir
        // removes it.
        if (listening >= 0)
            close(listening);
    }
};

QTEST_GUILESS_MAIN(SessionBusRuleTest)
#include "session_bus_rule_test.moc"
