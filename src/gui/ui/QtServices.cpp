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
#include <QMainWindow>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#include "snippet/Messages.h"
#include "ui/FontDialog.h"
#include "ui/KeyboardRules.h"
#include "ui/Pictures.h"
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

void keepNoSettings()
{
#ifdef Q_OS_UNIX
    // A file under /dev/null can be neither read nor created, by anyone.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

QtServices::QtServices(QString helpFile) : helpFile_(helpFile.isEmpty() ? defaultHelpFile() : std::move(helpFile))
{
    keepNoSettings();
}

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

// Qt sizes a message box to its text and leaves the title 50 pixels, which
// the window's icon and buttons take: a row as wide as the title bar needs
// keeps a short message from cutting its title.
QMessageBox::StandardButton runMessageBox(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    execModal(box);
    return box.standardButton(box.clickedButton());
}

}  // namespace

int titleBarWidth(const QString& title)
{
    // Window managers draw titles bold, mostly at about Qt's title bar size.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    // The window's icon and up to three buttons, each about as wide as the
    // bar is high, and the bar's padding.
    return metrics.horizontalAdvance(title) + 5 * bar;
}

void QtServices::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, toQt(kProgramTitle), text, QMessageBox::Ok, parent);
    runMessageBox(box);
}

bool QtServices::askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, toQt(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    return runMessageBox(box) == QMessageBox::Yes;
}

void QtServices::openInBrowser(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Services::Answer QtServices::askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    const auto button = runMessageBox(box);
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

QString filterExtension(const QString& qtFilter)
{
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const auto match = onePattern.match(qtFilter);
    return match.hasMatch() ? match.captured(1) : QString();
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
    if (request.addFilterExtension) {
        // The dialog adds it before it checks for a file to replace.
        const auto follow = [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterExtension(filter)); };
        follow(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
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

namespace {

constexpr int kGap = 8;

// Each side is worked out as the right side of a screen turned or mirrored
// to bring it there: x and y swapped for below and above, x mirrored for
// left and above.
struct Turn {
    bool transposed;
    bool mirrored;

    static QRect mirror(const QRect& r)
    {
        return QRect(QPoint(-r.right(), r.top()), QPoint(-r.left(), r.bottom()));
    }
    static QRect transpose(const QRect& r) { return QRect(r.top(), r.left(), r.height(), r.width()); }
    QRect to(const QRect& r) const
    {
        const QRect t = transposed ? transpose(r) : r;
        return mirrored ? mirror(t) : t;
    }
    QRect back(const QRect& r) const
    {
        const QRect t = mirrored ? mirror(r) : r;
        return transposed ? transpose(t) : t;
    }
    QSize to(QSize size) const { return transposed ? size.transposed() : size; }
};

struct Side {
    Turn turn;
    int room;  // free where it goes, across the side
    QRect place;
    int needs(QSize size) const { return turn.to(size).width(); }
    qint64 area() const { return qint64(place.width()) * place.height(); }
};

// Beside the asking frame's right edge, turned: the width gives way. Along
// the edge, level with the frame's top (centred on it for below and above),
// or moved along it or out past a taken frame where that leaves more room.
Side sideOf(const Beside& request, Turn turn, QSize wantedSize, QSize leastSize, bool centred)
{
    const QRect asking = turn.to(request.asking);
    const QRect screen = turn.to(request.screen);
    const QSize wanted = turn.to(wantedSize);
    const QSize least = turn.to(leastSize);
    QList<QRect> taken;
    for (const QRect& frame : request.taken)
        taken << turn.to(frame).adjusted(-kGap, -kGap, kGap, kGap);

    const int height = wanted.height();
    const int beside = asking.right() + 1 + kGap;
    const auto along = [&](int y) { return std::clamp(y, screen.top(), screen.bottom() + 1 - height); };
    const auto roomAt = [&](int x, int y) {
        int limit = screen.right() + 1;
        for (const QRect& t : taken) {
            if (t.top() < y + height && t.bottom() >= y && t.right() >= x)
                limit = std::min(limit, t.left());
        }
        return limit - x;
    };
    const int level = along(centred ? asking.center().y() - height / 2 : asking.top());
    QList<int> xs{beside};
    QList<int> ys{level};
    for (const QRect& t : taken) {
        if (t.right() >= beside)
            xs << t.right() + 1;
        ys << along(t.bottom() + 1) << along(t.top() - height);
    }

    // Full size nearest the frame and the level; else the most room, nearest.
    int x = beside;
    int y = level;
    int room = roomAt(x, y);
    const auto distance = [&](int atX, int atY) { return atX - beside + std::abs(atY - level); };
    for (const int atX : xs) {
        for (const int atY : ys) {
            const int atRoom = roomAt(atX, atY);
            const bool nearer = distance(atX, atY) < distance(x, y);
            bool better = atRoom > room || (atRoom == room && nearer);
            if (atRoom >= wanted.width() && room >= wanted.width())
                better = nearer;
            if (better) {
                x = atX;
                y = atY;
                room = atRoom;
            }
        }
    }
    const int width = std::min(wanted.width(), std::max(room, least.width()));
    return Side{turn, room, turn.back(QRect(x, y, width, height))};
}

}  // namespace

QRect placeBeside(const Beside& request)
{
    const QSize wanted = request.wanted.boundedTo(request.screen.size());
    const QSize readable = request.readable.boundedTo(wanted);
    const QSize least = request.least.boundedTo(readable);
    const Side sides[] = {
        sideOf(request, {false, false}, wanted, least, false),
        sideOf(request, {false, true}, wanted, least, false),
        sideOf(request, {true, false}, wanted, least, true),
        sideOf(request, {true, true}, wanted, least, true),
    };

    for (const Side& s : sides) {
        if (s.room >= s.needs(wanted))
            return s.place;
    }
    // Shrunk to the room of the side that leaves it largest, readable if
    // any side allows.
    for (const QSize size : {readable, least}) {
        const Side* best = nullptr;
        for (const Side& s : sides) {
            if (s.room >= s.needs(size) && (!best || s.area() > best->area()))
                best = &s;
        }
        if (best)
            return best->place;
    }
    // No room anywhere: past the screen's edge on the side it overhangs least.
    const Side* best = &sides[0];
    for (const Side& s : sides) {
        if (s.room - s.needs(least) > best->room - best->needs(least))
            best = &s;
    }
    return best->place;
}

QRect helpPlaceBeside(const QRect& asking, const QRect& screen, QSize wanted, const QList<QRect>& taken)
{
    // Below this a help page reads badly; below the floor, hardly at all.
    return placeBeside({asking, screen, wanted, QSize(240, 200), QSize(160, 120), taken});
}

QMargins frameMargins(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

namespace {

// The live windows stand beside their generator windows: the help keeps
// clear of them, and of the generator when a live window asks.
QList<QRect> takenBeside(const QWidget* asking)
{
    QList<QRect> taken;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName() != QLatin1String("LiveWindow"))
            continue;
        if (window != asking)
            taken << window->frameGeometry();
        else if (window->parentWidget())
            taken << window->parentWidget()->window()->frameGeometry();
    }
    return taken;
}

}  // namespace

void QtServices::showHelp(QWidget* parent, const QString& topic)
{
    if (!QFileInfo::exists(helpFile_)) {
        message(parent, QStringLiteral("The help file %1 could not be found.").arg(QDir::toNativeSeparators(helpFile_)));
        return;
    }
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(topic);

    QWidget* asking = parent ? parent->window() : nullptr;
    const bool fresh = !helpViewer_;
    if (fresh) {
        // A main window, so screen readers meet a window, not a filler.
        auto* viewer = new QMainWindow(nullptr);
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the help never ends the program, nor keeps it running.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
        viewer->setWindowTitle(QStringLiteral("Quillon Help"));
        // No window's child, so it does not inherit the program's icon.
        viewer->setWindowIcon(picture(QStringLiteral("app-icon")));
        auto* browser = new QTextBrowser(viewer);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setAccessibleName(QStringLiteral("Help text"));
        browser->setOpenExternalLinks(true);
        viewer->setCentralWidget(browser);
        // No button closes it, so the keyboard needs Escape and Ctrl+W.
        addCloseKeys(viewer);
        helpViewer_ = viewer;
    }
    QWidget* viewer = helpViewer_.data();

    // Placed afresh each time it is asked for, so it never covers the window
    // that asked, also when an earlier window left it elsewhere.
    QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize wanted(560, std::min(680, area.height() * 4 / 5));
    // A window not yet shown has no frame: the asker's is the best guess.
    const QWidget* framed = fresh ? asking : viewer;
    const QMargins frame = framed ? frameMargins(framed) : QMargins();
    const QSize wantedFrame = wanted.grownBy(frame);
    const QRect place =
        asking ? helpPlaceBeside(asking->frameGeometry(), area, wantedFrame, takenBeside(asking))
               : QRect(area.topRight() - QPoint(wantedFrame.width() - 1, 0), wantedFrame);
    viewer->resize(place.size().shrunkBy(frame));
    viewer->move(place.topLeft());

    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    browser->setSource(url);
    browser->setFocus();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void QtServices::beep()
{
    QApplication::beep();
}

}  // namespace quillon::ui
