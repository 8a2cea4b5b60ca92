/*
 * Shows generated code in an editable box with cut, copy, paste, select all, save-as-page and
 * close controls. Where the live view is installed and gives no refusal, a page area below the box
 * also plays that code. The box holds LF lines, and withCrLf restores CR LF each time text leaves
 * it: on copy, cut, drag, save and play. The player is made lazily: showEvent queues startPage,
 * startPage creates the player and calls playCode, and later edits restart a 300 ms single-shot
 * timer that calls playCode again. savePlayablePage and offerPageInstead take Services and a
 * parent widget rather than a PreviewWindow.
 */
#include "preview/PreviewWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "io/FileAccess.h"
#include "player/PlayerPage.h"
#include "ui/LivePreview.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace quillon::ui {

// Order matters here. For "a\r\nb\nc", the first two steps turn the separators QTextCursor uses in
// selected text into \n. The third step gives "a\nb\nc", and the fourth gives "a\r\nb\r\nc".
// Without the third step, an existing \r\n would become \r\r\n. A lone \r is left as it is.
QString withCrLf(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

namespace {

// Ctrl+C, Ctrl+X, the context menu and dragging all take their text from
// here: the same CR LF text as the Copy and Cut buttons.
class CodeBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // QPlainTextEdit uses this mime data for keyboard copy and cut, the context menu and dragging.
    // Only plain text is set, so no rich-text form of the selection is offered. The caller takes
    // ownership of the returned object.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(withCrLf(textCursor().selectedText()));
        return data;
    }
};

// Replaced whole or not at all, as a project is.
bool writeWhole(const QString& path, std::string_view text)
{
    // True only when replaceFile reports success. Callers get no detail beyond that.
    return replaceFile(pathOf(path), text).ok();
}

// The button shows only an icon: 24x24 inside a fixed 36x36 button. So the tooltip text also
// serves as the accessible name.
QToolButton* editButton(const QString& name, const QString& picture, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(quillon::ui::picture(picture));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(36, 36);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

}  // namespace

// The page area, status label and Play again button exist only when the live view is installed and
// gives no refusal. Later code checks pageArea_ or player_ before using any of them.
PreviewWindow::PreviewWindow(AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Preview"), tr("Code Preview Box"), parent)
{
    auto* heading = new QLabel(tr("The text in the box below is the HTML code which must be inserted into your "
                                  "HTML document."),
                               this);
    heading->setObjectName(QStringLiteral("Label6"));
    heading->setStyleSheet(QStringLiteral("color: #0000c0;"));
    heading->setFont(QFont(QStringLiteral("Verdana"), 9));
    heading->setWordWrap(true);

    auto* hint = new QLabel(tr("Cut or copy the HTML code in this window and paste it into an existing HTML "
                               "document."),
                            this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setStyleSheet(QStringLiteral("color: #800000;"));
    hint->setWordWrap(true);

    text_ = new CodeBox(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setAccessibleName(tr("Code to copy"));
    // The system fixed-width font keeps the columns of the code lined up.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No wrapping, so each line of code shows as one line and long lines scroll sideways.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMinimumSize(560, 300);
    // A tab in the code is never wanted; Tab must reach the buttons.
    text_->setTabChangesFocus(true);
    // Lines are shown as lines; the CR LF ends come back on copy.
    text_->setPlainText(toQt(context.generatedCode).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto* cutButton = editButton(QStringLiteral("SSCommand1"), QStringLiteral("cut"), tr("Cut"), this);
    auto* copyButton = editButton(QStringLiteral("SSCommand2"), QStringLiteral("copy"), tr("Copy"), this);
    auto* pasteButton = editButton(QStringLiteral("SSCommand3"), QStringLiteral("paste"), tr("Paste"), this);
    auto* selectAllButton = new QPushButton(tr("Select &All"), this);
    selectAllButton->setObjectName(QStringLiteral("Command1"));
    // Not auto-default, so these buttons do not become the dialog's default when they take focus.
    selectAllButton->setAutoDefault(false);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("Command2"));
    closeButton->setAutoDefault(false);

    connect(cutButton, &QToolButton::clicked, this, &PreviewWindow::cut);
    connect(copyButton, &QToolButton::clicked, this, &PreviewWindow::copy);
    connect(pasteButton, &QToolButton::clicked, this, &PreviewWindow::paste);
    connect(selectAllButton, &QPushButton::clicked, this, &PreviewWindow::selectAll);
    connect(closeButton, &QPushButton::clicked, this, &PreviewWindow::closePreview);
    auto* savePageButton = new QPushButton(tr("&Save as page..."), this);
    savePageButton->setObjectName(QStringLiteral("SavePage"));
    savePageButton->setAutoDefault(false);
    connect(savePageButton, &QPushButton::clicked, this, &PreviewWindow::saveAsPage);

    auto* editRow = new QHBoxLayout;
    editRow->addWidget(cutButton);
    editRow->addWidget(copyButton);
    editRow->addWidget(pasteButton);
    editRow->addStretch();

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(selectAllButton);
    bottomRow->addWidget(savePageButton);
    bottomRow->addStretch();
    bottomRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(hint);
    // liveViewRefusal is consulted only when the live view is installed. This gives three layouts:
    // a refusal shows the code with the reason under it; an install with no refusal shows the code
    // and the page in a splitter; no install shows the code alone.
    const QString refusal = liveViewInstalled() ? liveViewRefusal() : QString();
    if (!refusal.isEmpty()) {
        // The code alone, and why the page does not play below it.
        layout->addWidget(text_, 1);
        pageStatus_ = new QLabel(refusal, this);
        pageStatus_->setObjectName(QStringLiteral("PageStatus"));
        pageStatus_->setTextFormat(Qt::PlainText);
        pageStatus_->setWordWrap(true);
        layout->addWidget(pageStatus_);
    } else if (liveViewInstalled()) {
        // The page below the code. Its room is kept from the start, so the
        // window keeps its size when the engine comes up after it shows.
        pageArea_ = new QWidget(this);
        pageArea_->setObjectName(QStringLiteral("PageArea"));
        // The 220 pixel minimum reserves the page's room before any player exists.
        pageArea_->setMinimumHeight(220);
        auto* pageLayout = new QVBoxLayout(pageArea_);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageStatus_ = new QLabel(tr("Starting the page..."), pageArea_);
        pageStatus_->setObjectName(QStringLiteral("PageStatus"));
        pageStatus_->setTextFormat(Qt::PlainText);
        pageStatus_->setWordWrap(true);
        // After the page's process ended under it.
        playAgain_ = new QPushButton(tr("&Play again"), pageArea_);
        playAgain_->setObjectName(QStringLiteral("PlayAgain"));
        playAgain_->setAutoDefault(false);
        playAgain_->hide();
        // Clearing playing_ matters here. Without it, playCode would see the same code as last
        // time with played_ above zero and skip replaying it.
        connect(playAgain_, &QPushButton::clicked, this, [this] {
            playAgain_->hide();
            pageStatus_->clear();
            playing_.clear();
            playCode();
        });
        auto* statusRow = new QHBoxLayout;
        statusRow->addWidget(pageStatus_, 1);
        statusRow->addWidget(playAgain_);
        // The stretch comes first, so the status row sits at the bottom. startPage later inserts
        // the player at index 0, above that stretch.
        pageLayout->addStretch(1);
        pageLayout->addLayout(statusRow);
        auto* split = new QSplitter(Qt::Vertical, this);
        // Neither pane can be dragged down to nothing. The stretch factors of 1 and 1 share extra
        // height equally between code and page.
        split->setChildrenCollapsible(false);
        split->addWidget(text_);
        split->addWidget(pageArea_);
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        layout->addWidget(split, 1);
        // Each edit restarts the single-shot timer, so playCode runs only after 300 ms with no
        // typing. Before a player exists, edits start nothing; startPage's first playCode picks up
        // whatever the box holds then.
        replay_.setSingleShot(true);
        replay_.setInterval(300);
        connect(&replay_, &QTimer::timeout, this, &PreviewWindow::playCode);
        connect(text_, &QPlainTextEdit::textChanged, this, [this] {
            if (player_)
                replay_.start();
        });
    } else {
        layout->addWidget(text_, 1);
    }
    layout->addLayout(editRow);
    layout->addLayout(bottomRow);
    // The code, its buttons, then the page (made once the window is up).
    QWidget* order[] = {text_, cutButton, copyButton, pasteButton, selectAllButton, savePageButton, closeButton};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Kept so startPage can place the player after Close in the tab order.
    lastButton_ = closeButton;
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    // The zero-delay timer runs startPage after this show event has been handled, so the window
    // appears before the engine starts. A second show before startPage runs queues it again, which
    // is why startPage checks player_ first.
    Window::showEvent(event);
    // The code shows at once; the engine starts when the window is up.
    if (pageArea_ && !player_)
        QTimer::singleShot(0, this, &PreviewWindow::startPage);
}

// Returns empty where no status label was made, that is, when the live view is not installed.
QString PreviewWindow::pageStatus() const
{
    return pageStatus_ ? pageStatus_->text() : QString();
}

void PreviewWindow::startPage()
{
    if (player_)
        return;
    // A missing module leaves player_ null. That means no further start is queued unless the
    // window is shown again, and edits never trigger a replay.
    LiveViewModule* module = liveViewModule();
    if (!module) {
        pageStatus_->setText(tr("The page cannot be played here: the live view could not be loaded."));
        return;
    }
    LivePlayerEvents events;
    // Status text reported while Play again is visible is dropped. This keeps the ended message on
    // screen.
    reportEvents(events, [this](const QString& text) {
        // Why the page stopped stays until it plays again.
        if (!playAgain_->isVisible())
            pageStatus_->setText(text);
    });
    // Counts every load. The placeholder text is cleared only if nothing has replaced it, so a
    // status message that arrived first stays.
    events.loaded = [this](bool) {
        ++loaded_;
        if (pageStatus_->text() == tr("Starting the page..."))
            pageStatus_->clear();
    };
    events.ended = [this](const QString& why) {
        pageStatus_->setText(why + u' ' + tr("Press Play again to play it again."));
        playAgain_->show();
    };
    // The events are moved into the player, so the callbacks set above are the only ones it gets.
    player_ = module->createPlayer(pageArea_, std::move(events));
    const QString made = context().generatedTitle;
    // The accessible name includes the generated title when there is one, for example "The page
    // playing: My Page".
    player_->widget()->setAccessibleName(made.isEmpty() ? tr("The page playing")
                                                        : tr("The page playing: %1").arg(made));
    // The cast holds because pageArea_ was given a QVBoxLayout in the constructor. Stretch 1000
    // against the spacer's 1 gives almost all the height to the player.
    static_cast<QVBoxLayout*>(pageArea_->layout())->insertWidget(0, player_->widget(), 1000);
    QWidget::setTabOrder(lastButton_, player_->widget());
    playCode();
}

// The box's code, as "Save as page..." would write it, with the pictures
// found where the window that made it had them.
void PreviewWindow::playCode()
{
    // The code is converted to CR LF so that what plays matches what Save as page writes.
    const std::string code = toStd(withCrLf(text_->toPlainText()));
    // The played_ test lets the first call through even when the code equals the empty initial
    // playing_. For example, an empty box still plays once; after that, identical code is skipped.
    if (code == playing_ && played_ > 0)
        return;
    playing_ = code;
    ++played_;
    // Relative files are resolved from generatedFolder. If that is empty, startFolder is used
    // instead.
    ui::playCode(*player_, code,
                 context().generatedFolder.isEmpty() ? context().startFolder : context().generatedFolder);
}

QString PreviewWindow::selectedCode() const
{
    return withCrLf(text_->textCursor().selectedText());
}

void PreviewWindow::cut()
{
    // The clipboard is cleared and then set. With no selection it ends up holding an empty string.
    services().clearClipboard();
    services().setClipboardText(selectedCode());
    QTextCursor cursor = text_->textCursor();
    // The selection is removed through a copy of the cursor, so the cursor is set back on the box
    // to apply the change.
    cursor.removeSelectedText();
    text_->setTextCursor(cursor);
    text_->setFocus();
}

void PreviewWindow::copy()
{
    services().clearClipboard();
    services().setClipboardText(selectedCode());
    text_->setFocus();
}

void PreviewWindow::paste()
{
    QTextCursor cursor = text_->textCursor();
    // The clipboard's CR LF ends are turned into LF so the box holds plain lines. insertText
    // replaces any current selection.
    cursor.insertText(services().clipboardText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text_->setTextCursor(cursor);
    text_->setFocus();
}

void PreviewWindow::selectAll()
{
    text_->selectAll();
    text_->setFocus();
}

void PreviewWindow::closePreview()
{
    // The dialog is closed first, and then the main window is shown if a callback was provided.
    accept();
    if (context().showMainWindow)
        context().showMainWindow();
}

// The box's code as a page that plays in today's browsers: an applet tag
// gets a page around it and quillon-player.js beside it; a script page is
// written as it is.
void PreviewWindow::saveAsPage()
{
    // Whether the code is an applet tag is judged from context().generatedCode, not from the box.
    // Edits to the box do not change that choice.
    savePlayablePage(services(), this, toStd(withCrLf(text_->toPlainText())),
                     isAppletSnippet(context().generatedCode));
}

void savePlayablePage(Services& services, QWidget* parent, const std::string& code, bool applet)
{
    // The save dialog's title, filter, chosen entry and extension setting are all set in the
    // request passed to services.saveFile.
    FileRequest request;
    request.title = QObject::tr("Save as page...");
    request.filter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");
    request.selectedEntry = 1;
    // Without it, a browser shows the page as text.
    request.addFilterExtension = true;
    const auto path = services.saveFile(parent, request);
    // A cancelled dialog writes nothing and shows no message.
    if (!path)
        return;

    QString failed;
    // For an applet, the page written is playerPage's wrapping of the code. The player script is
    // written only after the page has been written, and into the same folder. If the script fails,
    // the page is already on disk and the message names only the script.
    if (!writeWhole(*path, applet ? playerPage(code) : code))
        failed = *path;
    else if (applet) {
        const QString player = QFileInfo(*path).dir().filePath(toQt(kPlayerFileName));
        if (!writeWhole(player, playerScript()))
            failed = player;
    }
    if (!failed.isEmpty()) {
        // The failing path is shown with native separators.
        services.message(parent,
                         QObject::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(failed)));
        return;
    }
    if (services.askYesNo(parent, QObject::tr("The page has been saved. Do you want to open it in your browser?")))
        services.openInBrowser(*path);
}

// Without a reason, the default text says the live view is not installed.
void offerPageInstead(Services& services, QWidget* parent, const GeneratorResult& result, const QString& why)
{
    const QString missing = why.isEmpty() ? QObject::tr("The live view is not installed.") : why;
    // A refused result gets a message only: the reason and the refusal text, joined by CR LF. No
    // save is offered.
    if (result.refused()) {
        services.message(parent, missing + QStringLiteral("\r\n") + toQt(result.refusal().message));
        return;
    }
    // Here the applet question is decided from the generated text itself. The save writes that
    // text, not any edited box.
    if (services.askYesNo(parent, missing + QStringLiteral(" ") +
                                      QObject::tr("Do you want to save the page instead, to see it in your browser?")))
        savePlayablePage(services, parent, result.generated().text, isAppletSnippet(result.generated().text));
}

}  // namespace quillon::ui
