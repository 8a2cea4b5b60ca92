#include "ui/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "snippet/Messages.h"
#include "ui/Text.h"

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

void QtServices::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, toQt(kProgramTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

Services::Answer QtServices::askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    const auto button = QMessageBox::question(parent, title, text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> QtServices::chooseFont(QWidget* parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, parent);
    if (!ok)
        return std::nullopt;
    return FontChoice{font.family(), font.pointSizeF()};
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

void QtServices::showHelp(QWidget* parent, const QString& topic)
{
    if (!QFileInfo::exists(helpFile_)) {
        message(parent, QStringLiteral("The help file %1 could not be found.").arg(QDir::toNativeSeparators(helpFile_)));
        return;
    }
    // One viewer at a time, a child of the window that asked, so a modal
    // window does not block it.
    if (helpViewer_)
        helpViewer_->close();
    auto* viewer = new QDialog(parent ? parent->window() : nullptr);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QStringLiteral("Quillon Help"));
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenExternalLinks(true);
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(topic);
    browser->setSource(url);
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(browser);
    viewer->resize(560, 460);
    viewer->show();
    helpViewer_ = viewer;
}

void QtServices::beep()
{
    QApplication::beep();
}

}  // namespace quillon::ui
