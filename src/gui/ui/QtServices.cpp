#include "ui/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "snippet/Messages.h"
#include "ui/FontDialog.h"
#include "ui/Text.h"
#include "ui/Window.h"

namespace quillon::ui {

QStringList helpFileCandidates(const QString& programFolder)
{
    const QString name = QStringLiteral("quillon-help.html");
    const QDir folder(programFolder);
    // Beside the program (the build tree, a portable copy), then where an
    // installation under any prefix puts it.
    return {QDir::cleanPath(folder.filePath(name)),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/quillon/") + name))};
}

QString defaultHelpFile()
{
    const QStringList candidates = helpFileCandidates(QCoreApplication::applicationDirPath());
    for (const QString& file : candidates) {
        if (QFileInfo::exists(file))
            return file;
    }
    return candidates.last();
}

QtServices::QtServices(QString helpFile) : helpFile_(helpFile.isEmpty() ? defaultHelpFile() : std::move(helpFile)) {}

QtServices::~QtServices()
{
    delete helpViewer_.data();
}

namespace {

// Every dialog of the program blocks its openers only, like the windows.
int execModal(QDialog& dialog)
{
    makeModalToOpeners(&dialog);
    return dialog.exec();
}

}  // namespace

void QtServices::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, toQt(kProgramTitle), text, QMessageBox::Ok, parent);
    execModal(box);
}

bool QtServices::askYesNo(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, toQt(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtServices::openInBrowser(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Services::Answer QtServices::askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    execModal(box);
    const auto button = box.standardButton(box.clickedButton());
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

QStringList qtFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren > 0)
            description = description.left(paren).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QStringLiteral("*.*"))
            patterns = QStringLiteral("*");  // every file, with or without a dot
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result;
}

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Replacing an existing file is confirmed first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters = qtFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.selectedEntry >= 1 && request.selectedEntry <= filters.size())
        dialog.selectNameFilter(filters[request.selectedEntry - 1]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> QtServices::openFile(QWidget* parent, const FileRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::saveFile(QWidget* parent, const FileRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtServices::chooseColor(QWidget* parent, const QColor& initial)
{
    QColorDialog dialog(initial, parent);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> QtServices::chooseFont(QWidget* parent)
{
    FontDialog dialog(parent);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void QtServices::clearClipboard()
{
    QApplication::clipboard()->clear();
}

void QtServices::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QString QtServices::clipboardText()
{
    return QApplication::clipboard()->text();
}

QRect helpPlaceBeside(const QRect& asking, const QRect& screen, QSize size)
{
    constexpr int kGap = 8;
    size = size.boundedTo(screen.size());
    const int roomRight = screen.right() - asking.right() - kGap;
    const int roomLeft = asking.left() - screen.left() - kGap;
    int x = 0;
    if (roomRight >= size.width() || roomRight >= roomLeft) {
        // Narrower rather than over the window, down to a readable width.
        size.setWidth(std::max(std::min(size.width(), roomRight), std::min(size.width(), 320)));
        x = std::min(asking.right() + 1 + kGap, screen.right() + 1 - size.width());
    } else {
        size.setWidth(std::max(std::min(size.width(), roomLeft), std::min(size.width(), 320)));
        x = std::max(asking.left() - kGap - size.width(), screen.left());
    }
    const int y = std::clamp(asking.top(), screen.top(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

void QtServices::showHelp(QWidget* parent, const QString& topic)
{
    if (!QFileInfo::exists(helpFile_)) {
        message(parent, QStringLiteral("The help file %1 could not be found.").arg(QDir::toNativeSeparators(helpFile_)));
        return;
    }
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(topic);

    QWidget* asking = parent ? parent->window() : nullptr;
    if (!helpViewer_) {
        auto* viewer = new QWidget(nullptr, Qt::Window);
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the help never ends the program, nor keeps it running.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
        viewer->setWindowTitle(QStringLiteral("Quillon Help"));
        auto* browser = new QTextBrowser(viewer);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(viewer);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);

        QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QSize wanted(560, std::min(680, area.height() * 4 / 5));
        const QRect place = asking ? helpPlaceBeside(asking->frameGeometry(), area, wanted)
                                   : QRect(area.topRight() - QPoint(wanted.width() - 1, 0), wanted);
        viewer->resize(place.size());
        viewer->move(place.topLeft());
        helpViewer_ = viewer;
    }
    auto* browser = helpViewer_->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    browser->setSource(url);
    browser->setFocus();
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void QtServices::beep()
{
    QApplication::beep();
}

}  // namespace quillon::ui
