/*
 * Edits one frame row's pause, transition and direction, URL and sound in a dialog that works on
 * its own copy, row_. The constructor fills the boxes from the row, and ok writes them back into
 * row_ before accepting; Cancel rejects and leaves row_ unchanged. The transition's name is looked
 * up in the transition table through applyTransition. That lookup sets the description, the
 * direction label, the direction box's items and whether the box is enabled.
 */
#include "animator/ImgPropsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "animator/FrameListModel.h"
#include "animator/Transitions.h"
#include "text/TextForms.h"
#include "ui/HelpButton.h"
#include "ui/NumberFieldCheck.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// The names keep the transition table's order.
QStringList transitionNames()
{
    QStringList names;
    for (const auto& t : kTransitionTable)
        names << ui::toQt(t.name);
    return names;
}

// An editable box that reports only choices from its list: leaving it after
// typing a listed name must not count as choosing it.
QComboBox* typedCombo(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setMinimumWidth(200);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Together with the box's activated signal being the only one connected, this means only a
    // pick from the list reaches chooseTransition.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    return box;
}

}  // namespace

ImgPropsWindow::ImgPropsWindow(ui::AppContext& context, const FrameEntry& row, QWidget* parent)
    : Window(context, QStringLiteral("ImgProps"), tr("Image Properties"), parent), row_(row)
{
    // Pauses.
    auto* pauses = new QGroupBox(tr("Pauses"), this);
    pauses->setObjectName(QStringLiteral("Frame1"));
    pause_ = new QLineEdit(pauses);
    pause_->setObjectName(QStringLiteral("Text1"));
    pause_->setMaximumWidth(90);
    untilClick_ = new QCheckBox(tr("Pause until user clicks mouse on image"), pauses);
    untilClick_->setObjectName(QStringLiteral("Check1"));
    auto* pauseGrid = new QGridLayout(pauses);
    pauseGrid->addWidget(fieldLabel(tr("Pause after image is loaded (ms):"), pause_, pauses), 0, 0);
    pauseGrid->addWidget(pause_, 0, 1);
    pauseGrid->addWidget(new QLabel(tr("Default is 100 ms."), pauses), 0, 2);
    pauseGrid->addWidget(untilClick_, 1, 0, 1, 3);
    pauseGrid->setColumnStretch(2, 1);

    // Transitions.
    auto* transitions = new QGroupBox(tr("Transitions"), this);
    transitions->setObjectName(QStringLiteral("Frame2"));
    transition_ = typedCombo(QStringLiteral("Combo3"), transitions);
    direction_ = typedCombo(QStringLiteral("Combo1"), transitions);
    directionLabel_ = fieldLabel(tr("Direction:"), direction_, transitions);
    directionLabel_->setObjectName(QStringLiteral("Label6"));
    description_ = new QLabel(transitions);
    description_->setObjectName(QStringLiteral("Label5"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest description, so the window keeps its size.
    description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 3);
    description_->setMinimumWidth(420);
    auto* transitionGrid = new QGridLayout(transitions);
    transitionGrid->addWidget(fieldLabel(tr("Transition to next image:"), transition_, transitions), 0, 0);
    transitionGrid->addWidget(directionLabel_, 0, 1);
    transitionGrid->addWidget(transition_, 1, 0);
    transitionGrid->addWidget(direction_, 1, 1);
    transitionGrid->addWidget(description_, 2, 0, 1, 2);

    // URL.
    auto* urlFrame = new QGroupBox(tr("URL"), this);
    urlFrame->setObjectName(QStringLiteral("Frame3"));
    url_ = new QLineEdit(QStringLiteral("http://"), urlFrame);
    url_->setObjectName(QStringLiteral("Text2"));
    auto* urlLayout = new QVBoxLayout(urlFrame);
    urlLayout->addWidget(fieldLabel(tr("Type URL to link this image to:"), url_, urlFrame));
    urlLayout->addWidget(url_);

    // Sounds.
    auto* soundFrame = new QGroupBox(tr("Sounds"), this);
    soundFrame->setObjectName(QStringLiteral("Frame4"));
    sound_ = new QLineEdit(soundFrame);
    sound_->setObjectName(QStringLiteral("Text3"));
    auto* browse = new QPushButton(tr("&Browse..."), soundFrame);
    browse->setObjectName(QStringLiteral("Command3"));
    browse->setAutoDefault(false);
    auto* soundGrid = new QGridLayout(soundFrame);
    soundGrid->addWidget(fieldLabel(tr("Enter sound file to play when image loads:"), sound_, soundFrame), 0, 0, 1, 2);
    soundGrid->addWidget(sound_, 1, 0);
    soundGrid->addWidget(browse, 1, 1);

    auto* okButton = new QPushButton(tr("&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    auto* help = new ui::HelpButton(services(), this);
    help->setObjectName(QStringLiteral("SSCommand1"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pauses);
    layout->addWidget(transitions);
    layout->addWidget(urlFrame);
    layout->addWidget(soundFrame);
    layout->addLayout(buttons);

    new ui::NumberFieldCheck(pause_, kFramePauseCheck, services());
    connect(untilClick_, &QCheckBox::toggled, this, &ImgPropsWindow::pauseUntilClick);
    connect(transition_, &QComboBox::activated, this,
            [this](int index) { chooseTransition(transition_->itemText(index)); });
    connect(browse, &QPushButton::clicked, this, &ImgPropsWindow::browseSound);
    connect(okButton, &QPushButton::clicked, this, &ImgPropsWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the row's fields; setting the pause runs its check.
    transition_->addItems(transitionNames());
    transition_->setCurrentIndex(-1);
    transition_->setEditText({});
    pause_->setText(ui::toQt(row_.pause));
    url_->setText(ui::toQt(row_.url));
    sound_->setText(ui::toQt(row_.sound));
    // The row stores a transition code, which transitionNameOf turns into a listed name; a
    // placeholder row starts with the box blank.
    if (!row_.transition.empty() && !holdsPlaceholder())
        transition_->setEditText(ui::toQt(transitionNameOf(row_.transition)));
    // With a blank name that matches no entry, the labels stay as they were and the direction box
    // is enabled.
    applyTransition(transition_->currentText());
    if (transition_->currentText() == QLatin1String("overwrite"))
        direction_->setEnabled(true);  // at opening only; choosing it disables the box
    // The direction is set after applyTransition, so a Fill does not wipe the stored direction out
    // of the box.
    const auto direction = directionOf(row_.transition);
    if (!direction.empty())
        direction_->setEditText(ui::toQt(direction));
}

bool ImgPropsWindow::holdsPlaceholder() const
{
    return row_.transition == kNoValue;
}

void ImgPropsWindow::applyTransition(const QString& name)
{
    const TransitionInfo* info = findTransition(ui::toStd(name));
    // Because of the non-empty check, a blank name leaves the labels alone and only a stored name
    // the table lacks clears them.
    if (!info) {
        // A stored name not in the list: nothing to say about it.
        if (!name.isEmpty()) {
            description_->clear();
            directionLabel_->clear();
        }
        direction_->setEnabled(true);
        return;
    }
    description_->setText(ui::toQt(info->description));
    directionLabel_->setText(ui::toQt(info->directionLabel));
    // Fill replaces the list with the transition's directions, Clear empties both the list and the
    // text, and Keep leaves the box as it is.
    switch (info->box) {
    case DirectionBoxChange::Fill:
        direction_->clear();
        ui::fillCombo(direction_, info->directions);
        break;
    case DirectionBoxChange::Clear:
        direction_->clear();
        direction_->setEditText({});
        break;
    case DirectionBoxChange::Keep:
        break;
    }
    direction_->setEnabled(info->directionEnabled);
}

void ImgPropsWindow::chooseTransition(const QString& name)
{
    // Resets the box and the labels first, so a transition that leaves them alone does not keep
    // the previous one's text.
    direction_->setEnabled(true);
    description_->clear();
    directionLabel_->clear();
    // The picked name is put back as the edit text, because it is this text that ok reads.
    transition_->setEditText(name);
    applyTransition(name);
}

void ImgPropsWindow::pauseUntilClick(bool checked)
{
    // Checking stores -1 and locks the box; unchecking empties the box, so ok fills in the default
    // pause unless the user types one.
    if (checked) {
        pause_->setText(QStringLiteral("-1"));
        pause_->setEnabled(false);
    } else {
        pause_->setEnabled(true);
        pause_->clear();
    }
}

void ImgPropsWindow::browseSound()
{
    const auto name =
        ui::browseForName(services(), this, ui::FileRequest{tr("Browse..."), QString::fromLatin1(kSoundFilter), 2, {}});
    // Cancelling the browse gives no name, so the sound box keeps its text.
    if (name)
        sound_->setText(*name);
}

void ImgPropsWindow::ok()
{
    // The code is built from the two boxes' current texts before the pause default is applied.
    const auto code = storedTransitionCode(ui::toStd(transition_->currentText()), ui::toStd(direction_->currentText()));
    if (pause_->text().isEmpty())
        pause_->setText(QString::fromLatin1(kDefaultPause.data(), static_cast<qsizetype>(kDefaultPause.size())));
    row_.pause = ui::fieldText(pause_);
    // No transition chosen keeps the placeholder that came with the row.
    if (!code.empty() || !holdsPlaceholder())
        row_.transition = code;
    row_.url = ui::fieldText(url_);
    row_.sound = ui::fieldText(sound_);
    accept();
}

}  // namespace quillon::gui
