// The program keeps no settings between runs. Qt's file and colour dialogs
// keep theirs in a user settings file as they close and as the program
// ends, so a child run of this program uses them under a home of its own,
// and that home must stay empty.
#include <QApplication>
#include <QColorDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ModalDriver.h"
#include "ui/QtServices.h"

using namespace quillon;

namespace {

const char* const kUseDialogs = "--use-dialogs";

// The child: an open, a save and a colour dialog of the program, each
// opened on a folder or colour of its own so there is history to keep.
int useDialogs(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    ui::QtServices services(QStringLiteral("/nonexistent/quillon-help.html"));
    QStringList used;
    const auto withDialog = [](test::ModalDriver::Step step, const std::function<void()>& open) {
        test::ModalDriver driver;
        driver.onNextModal(std::move(step));
        open();
    };
    const auto inWork = [&](const char* what, bool save) {
        return [&, what, save](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            dialog->setDirectory(work.path());
            if (save) {
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("page.html"));
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
            used << QString::fromLatin1(what);
        };
    };
    const ui::FileRequest request{QStringLiteral("Browse..."), QStringLiteral("All Files (*.*)|*.*"), 1, {}};
    withDialog(inWork("open", false), [&] { services.openFile(nullptr, request); });
    withDialog(inWork("save", true), [&] { services.saveFile(nullptr, request); });
    QColorDialog::setCustomColor(0, QColor(10, 20, 30));
    withDialog(
        [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
                dialog->accept();
                used << QStringLiteral("colour");
            }
        },
        [&] { services.chooseColor(nullptr, Qt::red); });
    std::printf("%s\n", qPrintable(used.join(QLatin1Char(' '))));
    return 0;
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

}  // namespace

class NoSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogsLeaveNoSettingsFile()
    {
        QTemporaryDir home;
        QTemporaryDir cache;  // font and shader caches are no settings
        QVERIFY(home.isValid() && cache.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kUseDialogs)});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("open save colour"));
        QCOMPARE(filesUnder(home.path()), QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kUseDialogs) == 0)
        return useDialogs(argc, argv);
    QCoreApplication app(argc, argv);
    NoSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "no_settings_test.moc"
