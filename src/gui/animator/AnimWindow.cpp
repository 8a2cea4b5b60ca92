/*
 * Builds the animation editor: a frame list fed from an image picker, applet fields below it, and
 * a File menu for project files. A saved_ flag records whether the current state is held by a
 * file. Every list edit and field change clears it; a successful open or save sets it, and so does
 * a Done that is not refused. hasUnsavedWork combines that flag with the list and fields, and New,
 * Open, closing and Done ask through saveFirst before discarding or finishing. settings()
 * snapshots the widgets, and both saving and generation read that snapshot.
 */
#include "animator/AnimWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "animator/ImgPropsWindow.h"
#include "animator/ProjectFile.h"
#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "text/TextForms.h"
#include "ui/HelpButton.h"
#include "ui/ImagePicker.h"
#include "ui/NumberFieldCheck.h"
#include "ui/PickColor.h"
#include "ui/Pictures.h"
#include "ui/SingleLine.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

const QString kCaption = QStringLiteral("Animations/Billboards/Slideshows");

// Step headings are bold and 1.3 times the label's default point size; for example, a 9-point
// default becomes 11.7 points.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Step instructions are bold and wrap, so long sentences fit the fixed-width picker side.
QLabel* instruction(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AnimWindow::AnimWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Anim"), kCaption, parent),
      ownColors_(context.services),
      frames_({tr("Animation Image List"), tr("Pause"), tr("Transistion"), tr("URL"), tr("Sound")}, this)
{
    // File menu.
    auto* menuBar = new QMenuBar(this);
    auto* fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    // Each action gets an object name so it can be found by name. The lambda captures fileMenu by
    // reference and is only used inside this constructor.
    auto addEntry = [&](const char* name, const QString& caption, void (AnimWindow::*slot)()) {
        QAction* action = fileMenu->addAction(caption, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    addEntry("mnuNew", tr("&New"), &AnimWindow::fileNew);
    addEntry("mnuOpen", tr("&Open..."), &AnimWindow::fileOpen);
    addEntry("mnuSave", tr("&Save..."), &AnimWindow::fileSave);
    fileMenu->addSeparator();
    addEntry("mnuReturn", tr("&Return to Main menu"), &AnimWindow::returnToMain);

    // 2. The frame list and its tools.
    auto* listSide = new QWidget(this);
    table_ = new QTableView(listSide);
    table_->setObjectName(QStringLiteral("List1"));
    table_->setAccessibleName(tr("Animation Image List"));
    frames_.attach(table_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->verticalHeader()->hide();
    // Fixed rows keep a list of any length quick to scroll.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 6 pixels of padding.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Only the first four columns get widths; the fifth (Sound) takes the remaining space through
    // setStretchLastSection.
    for (const auto& [column, width] : {std::pair{0, 170}, {1, 60}, {2, 100}, {3, 130}})
        table_->setColumnWidth(column, width);
    table_->setMinimumSize(600, 240);
    // The list is one stop: Tab leaves it instead of walking its cells.
    table_->setTabKeyNavigation(false);
    // Key presses on the table are routed to eventFilter before the table sees them.
    table_->installEventFilter(this);

    auto* tools = new QGroupBox(tr("Edit Image List"), listSide);
    tools->setObjectName(QStringLiteral("Frame2"));
    auto tool = [tools](const char* name, const char* picture, const QString& tip) {
        return ui::pictureButton(QString::fromLatin1(name), QString::fromLatin1(picture), tip, tools);
    };
    auto* cutButton = tool("SSCommand1", "cut", tr("Cut"));
    auto* copyButton = tool("SSCommand2", "copy", tr("Copy"));
    auto* pasteButton = tool("SSCommand3", "paste", tr("Paste"));
    auto* deleteButton = tool("SSCommand4", "delete", tr("Delete"));
    auto* deselect = new QPushButton(tr("D&eselect"), tools);
    deselect->setObjectName(QStringLiteral("Command3"));
    auto* clearAll = new QPushButton(tr("C&lear All"), tools);
    clearAll->setObjectName(QStringLiteral("Command7"));
    auto* toolsLayout = new QHBoxLayout(tools);
    for (QWidget* w : std::initializer_list<QWidget*>{cutButton, copyButton, pasteButton, deleteButton})
        toolsLayout->addWidget(w);
    toolsLayout->addSpacing(12);
    toolsLayout->addWidget(deselect);
    toolsLayout->addWidget(clearAll);
    setProperties_ = new QPushButton(tr("Set &Properties"), listSide);
    setProperties_->setObjectName(QStringLiteral("SetPropsButton"));
    QFont bold = setProperties_->font();
    bold.setBold(true);
    setProperties_->setFont(bold);
    // Stays disabled until a row is first selected; the selectionChanged connection below enables
    // it.
    setProperties_->setEnabled(false);

    auto* toolsRow = new QHBoxLayout;
    toolsRow->addWidget(tools);
    toolsRow->addStretch();
    toolsRow->addWidget(setProperties_, 0, Qt::AlignBottom);
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(heading(tr("2. Set properties"), listSide));
    listLayout->addWidget(instruction(tr("Doubleclick each image or select an image and click the \"Set Properties\" "
                                         "button to set animation properties."),
                                      listSide));
    listLayout->addWidget(table_, 1);
    listLayout->addLayout(toolsRow);

    // 1. The image picker.
    auto* pickSide = new QWidget(this);
    picker_ = new ui::ImagePicker(context.pickerContext(), {tr("GIF or JPEG Files:"), tr("Directories:")}, pickSide);
    auto* add = new QPushButton(tr("<---  &Add to Image List"), pickSide);
    add->setObjectName(QStringLiteral("Command1"));
    auto* pickLayout = new QVBoxLayout(pickSide);
    pickLayout->setContentsMargins(0, 0, 0, 0);
    pickLayout->addWidget(heading(tr("1. Start here"), pickSide));
    pickLayout->addWidget(instruction(tr("Select images below and add them to the list."), pickSide));
    pickLayout->addWidget(picker_, 1);
    pickLayout->addWidget(add);
    // The picker side keeps 250 pixels, so the frame list on the left takes any extra width.
    pickSide->setFixedWidth(250);

    // 3. The applet's own properties.
    auto* applet = new QGroupBox(tr("Applet properties"), this);
    applet->setObjectName(QStringLiteral("Frame1"));
    width_ = new QLineEdit(applet);
    width_->setObjectName(QStringLiteral("Text20"));
    height_ = new QLineEdit(applet);
    height_->setObjectName(QStringLiteral("Text21"));
    background_ = new QLineEdit(applet);
    background_->setObjectName(QStringLiteral("Text1"));
    // The colour picker writes into background_ and uses this window's own colour dialog,
    // ownColors_.
    auto* pick = new ui::PickColor(ownColors_, background_, applet);
    pick->setObjectName(QStringLiteral("Label16"));
    // The loop combo starts on "0 - Infinite". Because it always holds text, hasUnsavedWork
    // ignores it.
    loop_ = listCombo(QStringLiteral("Combo3"), LoopCountList, applet, tr("0 - Infinite"));
    auto* appletGrid = new QGridLayout(applet);
    appletGrid->addWidget(fieldLabel(tr("Applet Width:"), width_, applet), 0, 0);
    appletGrid->addWidget(width_, 0, 1);
    appletGrid->addWidget(fieldLabel(tr("Applet Height:"), height_, applet), 1, 0);
    appletGrid->addWidget(height_, 1, 1);
    appletGrid->addWidget(fieldLabel(tr("Background Color:"), background_, applet), 0, 3);
    appletGrid->addWidget(background_, 0, 4);
    appletGrid->addWidget(pick, 0, 5);
    appletGrid->addWidget(fieldLabel(tr("Loop the animation:"), loop_, applet), 1, 3);
    appletGrid->addWidget(loop_, 1, 4, 1, 2);
    // Column 2 stays empty as a gap of at least 24 pixels between the size pairs and the
    // colour/loop pairs.
    appletGrid->setColumnMinimumWidth(2, 24);
    auto* finally = new QVBoxLayout;
    finally->addWidget(heading(tr("3. Finally ----->"), this));
    finally->addWidget(instruction(tr("Set the final applet properties."), this));
    finally->addStretch();
    auto* appletRow = new QHBoxLayout;
    appletRow->addLayout(finally);
    appletRow->addWidget(applet, 1);

    auto* doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName(QStringLiteral("Command2"));
    doneButton->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command4"));
    auto* help = new ui::HelpButton(services(), this);
    help->setObjectName(QStringLiteral("SSCommand5"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(cancel);

    // Every push button created under the window so far, including any inside the picker, loses
    // autoDefault. This lets Enter in a field reach the default Done button rather than whichever
    // button last had focus.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b != doneButton)
            b->setAutoDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(listSide, 1);
    top->addSpacing(8);
    top->addWidget(pickSide);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top, 1);
    layout->addLayout(appletRow);
    layout->addLayout(buttons);

    // Width and height get number checks using their own check settings; the other fields are free
    // text.
    new ui::NumberFieldCheck(width_, kAnimWidthCheck, services());
    new ui::NumberFieldCheck(height_, kAnimHeightCheck, services());

    connect(add, &QPushButton::clicked, this, &AnimWindow::addImage);
    connect(picker_, &ui::ImagePicker::fileActivated, this, &AnimWindow::addImage);
    connect(cutButton, &QToolButton::clicked, this, &AnimWindow::cut);
    connect(copyButton, &QToolButton::clicked, this, &AnimWindow::copy);
    connect(pasteButton, &QToolButton::clicked, this, &AnimWindow::paste);
    connect(deleteButton, &QToolButton::clicked, this, &AnimWindow::deleteRow);
    connect(deselect, &QPushButton::clicked, this, [this] { frames_.deselect(); });
    connect(clearAll, &QPushButton::clicked, this, [this] { frames_.clearAll(); });
    connect(setProperties_, &QPushButton::clicked, this, &AnimWindow::openProperties);
    // The clicked row is selected first so that openProperties acts on it rather than on an
    // earlier selection.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        frames_.select(static_cast<std::size_t>(index.row()));
        openProperties();
    });
    // The first row ever selected enables the properties button for good.
    connect(&frames_, &EditListModelBase::selectionChanged, this, [this](Selection selection) {
        // A cleared selection never disables the button again; openProperties handles a missing
        // row by showing a message.
        if (selection)
            setProperties_->setEnabled(true);
    });
    // Any change to the animation makes it unsaved again.
    connect(&frames_, &EditListModelBase::edited, this, &AnimWindow::changed);
    // Every keystroke in these fields clears saved_. The loop combo reports through
    // editTextChanged, which covers both typing and choosing from the list.
    for (QLineEdit* field : {width_, height_, background_})
        connect(field, &QLineEdit::textChanged, this, &AnimWindow::changed);
    connect(loop_, &QComboBox::editTextChanged, this, &AnimWindow::changed);
    connect(doneButton, &QPushButton::clicked, this, &AnimWindow::done);
    connect(cancel, &QPushButton::clicked, this, &AnimWindow::reject);

    picker_->openOnStartDrive();
    saved_ = false;
}

// Only key presses on the table are handled here. Returning true consumes a key, and returning
// false lets the table process it, for example arrow keys. Any modifier other than the keypad one
// passes the key through, so Shift+Delete or Ctrl+Home are not handled here.
bool AnimWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Home and End are consumed even on an empty list; the count check only stops them from
    // selecting a row that does not exist.
    const std::size_t count = frames_.rows().size();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As in the picker's lists, Enter acts on the row, never on Done.
        if (frames_.selection())
            openProperties();
        // Enter is consumed even with no selection, so it never falls through to the default Done
        // button.
        return true;
    case Qt::Key_Delete:
        deleteRow();
        return true;
    // Rows are what the list is made of; its columns are one row's texts.
    case Qt::Key_Home:
        if (count > 0)
            frames_.select(0);
        return true;
    case Qt::Key_End:
        if (count > 0)
            frames_.select(count - 1);
        return true;
    default:
        return false;
    }
}

void AnimWindow::changed()
{
    saved_ = false;
}

// The snapshot used by saving, by resultNow and by done, so all three see the same values.
AnimationSettings AnimWindow::settings() const
{
    AnimationSettings s;
    s.frames = frames_.rows();
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.loop = ui::fieldText(loop_);
    s.backgroundColor = ui::fieldText(background_);
    return s;
}

// The new row carries only the picker's chosen file; pause, transition, URL and sound keep the
// FrameEntry defaults.
void AnimWindow::addImage()
{
    FrameEntry row;
    row.file = ui::toStd(picker_->chosenFile());
    frames_.add(std::move(row));
}

// Only the file path goes to the clipboard, so a cut and paste rebuilds the row without the
// properties it had.
void AnimWindow::cut()
{
    const FrameEntry* row = frames_.selectedRow();
    if (!row)
        return;
    services().setClipboardText(ui::toQt(row->file));
    frames_.removeSelected();
}

void AnimWindow::copy()
{
    if (const FrameEntry* row = frames_.selectedRow())
        services().setClipboardText(ui::toQt(row->file));
}

// The clipboard text is reduced by ui::singleLine before becoming the new row's file, so
// multi-line clipboard content does not become a multi-line path.
void AnimWindow::paste()
{
    FrameEntry row;
    row.file = ui::toStd(ui::singleLine(services().clipboardText()));
    frames_.paste(std::move(row), PasteRule::FollowRow);
}

void AnimWindow::deleteRow()
{
    frames_.removeSelected();
}

// Opens a modal properties dialog on the selected row. Without a selection it only shows a
// message.
void AnimWindow::openProperties()
{
    const FrameEntry* row = frames_.selectedRow();
    if (!row) {
        services().message(this, tr("Select an image in the list first."));
        return;
    }
    // exec blocks until the dialog closes. The row is replaced only when the dialog was accepted
    // and its row differs, so an unchanged OK does not emit edited or clear saved_.
    ImgPropsWindow dialog(context(), *row, this);
    // OK on an unchanged dialog is no change to the animation.
    if (dialog.exec() == QDialog::Accepted && dialog.row() != *row)
        frames_.replaceSelected(dialog.row());
}

// Cancelling the file dialog returns false without a message. A failed write reports the native
// path and reason and leaves saved_ as it was.
bool AnimWindow::saveAnimation()
{
    const auto file = services().saveFile(
        this, ui::FileRequest{tr("Save Animation"), ui::toQt(kProjectFileFilter), 2, {}});
    if (!file)
        return false;
    const auto saved = writeProjectFile(ui::pathOf(*file), projectOf(settings()));
    if (!saved.ok()) {
        services().message(this, tr("The animation could not be saved to %1: %2.")
                                     .arg(QDir::toNativeSeparators(*file), ui::toQt(saved.reason)));
        return false;
    }
    saved_ = true;
    return true;
}

// Returns whether the caller may go on. Yes gives the save's own result, so a cancelled or failed
// save also stops the caller. No returns true; Cancel returns false.
bool AnimWindow::saveFirst(const QString& question)
{
    switch (services().askYesNoCancel(this, kCaption, question)) {
    case ui::Services::Answer::Yes:
        return saveAnimation();
    case ui::Services::Answer::No:
        return true;
    case ui::Services::Answer::Cancel:
        break;
    }
    return false;
}

// Once saved_ is true, nothing counts as unsaved. Otherwise any frame or any non-empty width,
// height or background counts as work. For example, a window whose only change is the loop box
// asks nothing.
bool AnimWindow::hasUnsavedWork() const
{
    if (saved_)
        return false;
    // The loop box always holds a text; on its own it is no work.
    return !frames_.rows().empty() || !width_->text().isEmpty() || !height_->text().isEmpty() ||
           !background_->text().isEmpty();
}

// The loop box is not reset. With every other field empty, hasUnsavedWork is false again even
// though saved_ is false.
void AnimWindow::fileNew()
{
    if (hasUnsavedWork() && !saveFirst(tr("Do you want to save this animation before starting a new one?")))
        return;
    frames_.clearAll();
    background_->clear();
    width_->clear();
    height_->clear();
    saved_ = false;
}

// The save question comes before the open dialog, so saving and then cancelling the open dialog
// keeps the current animation.
void AnimWindow::fileOpen()
{
    if (hasUnsavedWork() && !saveFirst(tr("Do you want to save this animation before opening another one?")))
        return;
    const auto file =
        services().openFile(this, ui::FileRequest{tr("Open Animation"), ui::toQt(kProjectFileFilter), 2, {}});
    if (!file)
        return;
    auto loaded = readProjectFile(ui::pathOf(*file));
    if (!loaded.ok()) {
        services().message(this, tr("The animation %1 could not be opened: %2.")
                                     .arg(QDir::toNativeSeparators(*file), ui::toQt(loaded.reason)));
        return;
    }
    // The setText calls and replaceAll each signal changed, which clears saved_. That is why
    // saved_ is set to true only after all of them.
    width_->setText(ui::toQt(loaded.project.width));
    height_->setText(ui::toQt(loaded.project.height));
    loop_->setEditText(ui::toQt(loaded.project.loop));
    frames_.replaceAll(std::move(loaded.project.frames));
    // The project names its pictures as they lie beside it.
    notePictureFolder(QFileInfo(*file).absolutePath());
    // The editor now holds what the file holds.
    saved_ = true;
}

// Saving needs at least one frame and both dimensions; background and loop may be empty.
void AnimWindow::fileSave()
{
    if (frames_.rows().empty()) {
        services().message(this, ui::toQt(kAnimationImageRequired));
        return;
    }
    if (width_->text().isEmpty() || height_->text().isEmpty()) {
        services().message(this, ui::toQt(kSizeRequiredMessage));
        return;
    }
    saveAnimation();
}

// Goes through reject, so it asks about unsaved work just as Cancel does.
void AnimWindow::returnToMain()
{
    reject();
}

// If the user cancels or the save fails, the window stays open.
void AnimWindow::reject()
{
    if (hasUnsavedWork() && !saveFirst(tr("Do you want to save this animation before exiting?")))
        return;
    Window::reject();
}

// Generates from the current fields without asking anything or changing saved_.
std::optional<GeneratorResult> AnimWindow::resultNow() const
{
    return generateAnimation(settings());
}

// Saving is offered only when generation succeeded and there is unsaved work. No finishes without
// saving, while Cancel or a failed save returns before finishDone. A successful result then sets
// saved_, so closing afterwards does not ask again.
void AnimWindow::done()
{
    const auto result = generateAnimation(settings());
    if (!result.refused() && hasUnsavedWork()) {
        const QString question = tr("Do you want to save this animation as a file?") + QStringLiteral("\r\n") +
                                 tr("By saving as a file you can later edit your animation.");
        if (!saveFirst(question))
            return;
    }
    if (!result.refused())
        saved_ = true;
    finishDone(result);
}

}  // namespace quillon::gui
