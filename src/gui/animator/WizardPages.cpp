/*
 * Builds the shared parts of the two animator wizards: small factory helpers for buttons, wrapped
 * labels and the applet page's size, colour and alignment block, a window that stacks pages under
 * a title and instructions, and the image page. A subclass registers each page with its button row
 * through addPage, then switches pages with showPage, which sets the default button and moves the
 * Live Preview button into the new page's row. WizardImagePage keeps an ImageListModel attached to
 * its list view and feeds it from the picker, the clipboard and the four editing buttons.
 */
#include "animator/WizardPages.h"

#include <QFont>
#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>
#include <utility>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/ImagePicker.h"
#include "ui/Pictures.h"
#include "ui/SingleLine.h"
#include "text/TextForms.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// Fixed page width: the instructions get this minus 60, the stacked pages get it as their minimum
// width, and showEvent measures wrapped pages at it.
constexpr int kPageWidth = 700;

}  // namespace

QPushButton* wizardButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Off so that focusing a button does not make it the dialog's default; showPage picks the
    // default button itself.
    button->setAutoDefault(false);
    return button;
}

QLabel* wizardText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* wizardFieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    QLabel* label = fieldLabel(text, field, parent);
    label->setWordWrap(true);
    return label;
}

QVBoxLayout* wizardAppletLayout(const WizardAppletFields& fields, QWidget* page)
{
    // Both size fields are capped at 80 pixels so the label column gets the room.
    for (QLineEdit* size : {fields.width, fields.height})
        size->setMaximumWidth(80);
    auto* sizes = new QGridLayout;
    const std::pair<QLineEdit*, QString> rows[] = {{fields.width, fields.widthText},
                                                   {fields.height, fields.heightText}};
    // Row 0 is the width and row 1 the height: the wrapped explanation goes in column 0, the field
    // in column 1 and "pixels" in column 2.
    for (int row = 0; row < 2; ++row) {
        sizes->addWidget(wizardFieldLabel(rows[row].second, rows[row].first, page), row, 0);
        sizes->addWidget(rows[row].first, row, 1);
        sizes->addWidget(new QLabel(QObject::tr("pixels"), page), row, 2);
    }
    // Only the explanation column stretches, so long wrapped texts take the spare width and the
    // fields stay narrow.
    sizes->setColumnStretch(0, 1);
    sizes->setColumnMinimumWidth(2, 40);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(fieldLabel(QObject::tr("Backgroud Color:"), fields.background, page));
    colorRow->addWidget(fields.background);
    colorRow->addWidget(fields.pickColor);
    colorRow->addStretch();
    auto* alignmentRow = new QHBoxLayout;
    alignmentRow->addWidget(
        fieldLabel(QObject::tr("Set the applet's Alignment to neighboring text:"), fields.alignment, page));
    alignmentRow->addWidget(fields.alignment);
    alignmentRow->addStretch();

    // The layout is installed on the page itself with no margins, because the window's own layout
    // already frames the stacked pages.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addLayout(colorRow);
    layout->addLayout(alignmentRow);
    return layout;
}

WizardWindow::WizardWindow(ui::AppContext& context, const QString& name, const QString& caption,
                           const QString& picture, QWidget* parent)
    : Window(context, name, caption, parent)
{
    auto* icon = new QLabel(this);
    icon->setPixmap(ui::picturePixmap(picture, QSize(48, 48), devicePixelRatioF()));
    icon->setFixedSize(48, 48);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Label11"));
    title_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    title_->setTextFormat(Qt::PlainText);
    instructions_ = new QLabel(this);
    instructions_->setObjectName(QStringLiteral("Label5"));
    instructions_->setWordWrap(true);
    instructions_->setTextFormat(Qt::PlainText);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest instructions, so the window keeps its size.
    instructions_->setFixedWidth(kPageWidth - 60);
    // Keeps at least three lines of room, so short instructions on one page do not shrink the
    // head.
    instructions_->setMinimumHeight(instructions_->fontMetrics().lineSpacing() * 3);
    pages_ = new QStackedWidget(this);
    pages_->setMinimumWidth(kPageWidth);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title_);
    texts->addWidget(instructions_);
    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addSpacing(6);
    head->addLayout(texts);
    head->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(6);
    // Stretch 1 gives any extra height to the pages and none to the head.
    layout->addWidget(pages_, 1);
}

QWidget* WizardWindow::currentPage() const
{
    return pages_->currentWidget();
}

void WizardWindow::addPage(QWidget* page, QBoxLayout* buttons)
{
    pages_->addWidget(page);
    // The page's row is remembered here; placeLivePreview looks it up by the page showing, and a
    // page that was never added gets no row.
    buttonRows_.insert(page, buttons);
}

bool WizardWindow::takeLivePreviewButton(QWidget* button)
{
    // Always accepts the button; it is placed right away and moved again by each later showPage.
    livePreview_ = button;
    placeLivePreview();
    return true;
}

void WizardWindow::placeLivePreview()
{
    // value() gives null for a page with no registered row, and then nothing moves.
    QBoxLayout* row = buttonRows_.value(pages_->currentWidget());
    if (!livePreview_ || !row)
        return;
    // A widget belongs to only one layout, so it is taken out of every row before being put first
    // in the current one.
    for (QBoxLayout* other : std::as_const(buttonRows_))
        other->removeWidget(livePreview_);
    row->insertWidget(0, livePreview_);
    livePreview_->show();
    // Moved into the chain just before the row's first button; the rest of
    // the chain stays as the window was made.
    for (int i = 1; i < row->count(); ++i) {
        QWidget* first = row->itemAt(i)->widget();
        if (!first)
            continue;
        // Walks backwards from that button past Live Preview and any widget that takes no focus,
        // to find the widget Tab reaches just before the button.
        QWidget* before = first->previousInFocusChain();
        while (before != first && (before == livePreview_ || before->focusPolicy() == Qt::NoFocus))
            before = before->previousInFocusChain();
        // If the walk comes back round to the button itself, nothing else takes focus and the
        // order is left as it is.
        if (before != first)
            QWidget::setTabOrder(before, livePreview_);
        // Only the first widget in the row matters; the rest of the chain is left untouched.
        break;
    }
}

void WizardWindow::showEvent(QShowEvent* event)
{
    // The place of the pages is as high as the highest page, so the window
    // keeps its size from page to page (pages with wrapped texts would
    // otherwise make it as high as the page showing).
    int height = 0;
    for (int i = 0; i < pages_->count(); ++i) {
        QWidget* page = pages_->widget(i);
        page->ensurePolished();
        // Pages with wrapped labels report their height for the fixed page width; other pages
        // report their size hint.
        const int wanted =
            page->hasHeightForWidth() ? page->heightForWidth(kPageWidth) : page->sizeHint().height();
        // Example: with hints of 300 and 340 and a 320 minimum on the second page, the pages get
        // 340.
        height = std::max({height, wanted, page->minimumSizeHint().height()});
    }
    pages_->setMinimumHeight(height);
    Window::showEvent(event);
}

void WizardWindow::keyPressEvent(QKeyEvent* event)
{
    // Accepting and returning keeps the key from QDialog's own handler, which would otherwise
    // reject the window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    Window::keyPressEvent(event);
}

void WizardWindow::showPage(QWidget* page, const QString& title, const QString& instructions,
                            QPushButton* forward)
{
    pages_->setCurrentWidget(page);
    title_->setText(title);
    instructions_->setText(instructions);
    // Every push button in the window, on any page, is reset, so only `forward` is default; a null
    // `forward` leaves none.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(button == forward);
    // The shared Live Preview button follows the page that is now showing.
    placeLivePreview();
}

WizardImagePage::WizardImagePage(ui::AppContext& context, const QString& listLabel, QWidget* parent)
    : QWidget(parent), services_(context.services), images_({listLabel}, this)
{
    setObjectName(QStringLiteral("Picture1"));

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setAccessibleName(listLabel);
    // The list shows the model's entries; selectedRow and removeSelected work on this view's
    // selection.
    images_.attach(list_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideMiddle);
    // Routes the list's key presses through eventFilter so Delete can remove an entry.
    list_->installEventFilter(this);
    auto* listCaption = new QLabel(listLabel, this);
    listCaption->setBuddy(list_);

    auto tool = [this](const char* name, const char* picture, const QString& tip) {
        return ui::pictureButton(QString::fromLatin1(name), QString::fromLatin1(picture), tip, this);
    };
    auto* cutButton = tool("SSCommand1", "cut", tr("Cut"));
    auto* copyButton = tool("SSCommand2", "copy", tr("Copy"));
    auto* pasteButton = tool("SSCommand3", "paste", tr("Paste"));
    auto* deleteButton = tool("SSCommand4", "delete", tr("Delete"));
    auto* tools = new QHBoxLayout;
    for (QToolButton* b : {cutButton, copyButton, pasteButton, deleteButton})
        tools->addWidget(b);
    tools->addStretch();

    picker_ = new ui::ImagePicker(context.pickerContext(), {tr("Files:"), tr("Directory:")}, this);
    auto* addButton = wizardButton("Command1", tr("<---  &Add to Image List"), this);
    next_ = wizardButton("Command7", tr("&Next >>"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(listCaption, 0, 0);
    grid->addWidget(list_, 1, 0);
    grid->addLayout(tools, 2, 0);
    grid->addWidget(addButton, 1, 1, Qt::AlignVCenter);
    // The picker spans the caption, list and tools rows in column 2, to the right of Add.
    grid->addWidget(picker_, 0, 2, 3, 1);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addWidget(next_);
    // The button row spans all three columns under the grid; it is the row a wizard passes to
    // addPage, where Live Preview is put before Next.
    grid->addLayout(buttons_, 3, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(2, 220);
    grid->setRowStretch(1, 1);
    list_->setMinimumSize(190, 300);

    connect(addButton, &QPushButton::clicked, this, &WizardImagePage::add);
    // Activating a file in the picker adds it, as the Add button does.
    connect(picker_, &ui::ImagePicker::fileActivated, this, &WizardImagePage::add);
    connect(cutButton, &QToolButton::clicked, this, &WizardImagePage::cut);
    connect(copyButton, &QToolButton::clicked, this, &WizardImagePage::copy);
    connect(pasteButton, &QToolButton::clicked, this, &WizardImagePage::paste);
    connect(deleteButton, &QToolButton::clicked, this, &WizardImagePage::remove);

    picker_->openOnProgramFolder();
}

void WizardImagePage::add()
{
    images_.add(ui::toStd(picker_->chosenFile()));
}

void WizardImagePage::cut()
{
    // With nothing selected there is no entry and cut does nothing.
    const std::string* entry = images_.selectedRow();
    if (!entry)
        return;
    // The text goes to the clipboard before the entry is removed, while the pointer still refers
    // to it.
    services_.setClipboardText(ui::toQt(*entry));
    images_.removeSelected();
}

void WizardImagePage::copy()
{
    if (const std::string* entry = images_.selectedRow())
        services_.setClipboardText(ui::toQt(*entry));
}

void WizardImagePage::paste()
{
    // A file name holds no line breaks: a pasted text is joined with blanks.
    images_.paste(ui::toStd(ui::singleLine(services_.clipboardText())), PasteRule::KeepIndex);
}

void WizardImagePage::remove()
{
    images_.removeSelected();
}

bool WizardImagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Delete or keypad Delete counts; any other modifier, such as Shift, lets the
        // key through.
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & ~Qt::KeypadModifier)) {
            remove();
            // Returning true consumes the key so the list view does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillon::gui
