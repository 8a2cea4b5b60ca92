/*
 * Builds the three-page animation wizard: images first, then the animation's delay, link and
 * sound, then the applet's size, colour, alignment and loop. The Previous and Next buttons move
 * between pages through the show*Page methods, each giving showPage a title, instructions and that
 * page's forward button. settings() gathers every page's fields at once, and both resultNow and
 * done generate from that snapshot. The background colour list is drawn by a local delegate that
 * splits each entry into a name and an aligned triple.
 */
#include "animator/AnimWizardWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "animator/FrameListModel.h"
#include "snippet/Fields.h"
#include "text/TextForms.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// Creates a named line edit, optionally pre-filled with text.
QLineEdit* lineEdit(const char* name, QWidget* parent, const QString& text = {})
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// A colour entry as its name ("Black  -") and its triple ("0,0,0"): the
// text between them is blanks, which line the triples up only in a
// fixed-width font.
struct ColorEntry {
    QString name;
    QString triple;
};

// Splits at the last blank. For example, "Black  -   0,0,0" gives the name "Black  -" (trimmed)
// and the triple "0,0,0". Text without a blank becomes the whole name with an empty triple, and a
// trailing blank gives an empty triple.
ColorEntry splitColorEntry(const QString& text)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, {}};
    return {text.left(blank).trimmed(), text.mid(blank + 1)};
}

// Draws the colour list with the triples in a column of their own; the
// entries' texts stay as they are.
class ColorEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the item's background and selection with its text cleared, then draws the name and the
    // triple as two separate texts.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const ColorEntry entry = splitColorEntry(opt.text);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        // The text rectangle is widened to the item's right edge so the triple, which starts
        // further right, is not clipped.
        text.setRight(opt.rect.right());
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The pen follows the item's state: disabled items use the Disabled group, and selected
        // ones use HighlightedText so they stay readable on the highlight.
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        // Recomputed on every paint by scanning all rows, so every row shares the same triple
        // column.
        const int tripleLeft = nameColumn(opt.fontMetrics, index.model());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(text, flags, entry.name);
        painter->drawText(text.adjusted(tripleLeft, 0, 0, 0), flags, entry.triple);
        painter->restore();
    }

    // Widens the size hint so the name column and the widest triple fit, and never returns less
    // than the base hint.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int widest = 0;
        for (int row = 0; row < index.model()->rowCount(); ++row) {
            const QString triple = splitColorEntry(index.model()->index(row, 0).data().toString()).triple;
            widest = std::max(widest, opt.fontMetrics.horizontalAdvance(triple));
        }
        // The base hint's width minus the text's width is the space the style adds around the
        // text. For example, a hint of 120 with text 90 wide leaves 30.
        const int frame = size.width() - opt.fontMetrics.horizontalAdvance(opt.text);
        size.setWidth(std::max(size.width(), frame + nameColumn(opt.fontMetrics, index.model()) + widest));
        return size;
    }

private:
    // Where the triples start: after the widest name and a gap.
    static int nameColumn(const QFontMetrics& metrics, const QAbstractItemModel* model)
    {
        int widest = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = splitColorEntry(model->index(row, 0).data().toString()).name;
            widest = std::max(widest, metrics.horizontalAdvance(name));
        }
        return widest + metrics.horizontalAdvance(QStringLiteral("MM"));
    }
};

}  // namespace

AnimWizardWindow::AnimWizardWindow(ui::AppContext& context, QWidget* parent)
    : WizardWindow(context, QStringLiteral("AnimWizard"), tr("Animation Wizard"),
                   QStringLiteral("animation-wizard"), parent),
      ownColors_(context.services)
{
    // Image page.
    imagePage_ = new WizardImagePage(context, tr("Animation Image List:"), this);

    // Animation page.
    animationPage_ = new QWidget(this);
    animationPage_->setObjectName(QStringLiteral("Picture2"));
    auto* delayFrame = new QGroupBox(tr("Frame Delay"), animationPage_);
    delay_ = lineEdit("Text1", delayFrame);
    delay_->setMaximumWidth(100);
    auto* delayLayout = new QVBoxLayout(delayFrame);
    delayLayout->addWidget(wizardText(tr("Specify the delay between frames for your animation (in milliseconds).  "
                                         "The default setting is 100ms."),
                                      delayFrame));
    delayLayout->addWidget(delay_);

    auto* urlFrame = new QGroupBox(tr("URL"), animationPage_);
    url_ = lineEdit("Text2", urlFrame, QStringLiteral("http://"));
    target_ = listCombo(QStringLiteral("Combo2"), TargetFrameList, urlFrame);
    target_->setMinimumWidth(140);
    auto* urlLayout = new QVBoxLayout(urlFrame);
    urlLayout->addWidget(wizardText(tr("If you wish your animation to link to another Web page when the user "
                                       "clicks on it, then specify the URL of that page below:"),
                                    urlFrame));
    urlLayout->addWidget(url_);
    urlLayout->addWidget(
        fieldLabel(tr("Frame to target (type _Blank to have the URL open in a new browser window):"), target_,
                   urlFrame));
    urlLayout->addWidget(target_, 0, Qt::AlignLeft);

    auto* soundFrame = new QGroupBox(tr("Sounds"), animationPage_);
    sound_ = lineEdit("Text3", soundFrame);
    auto* browse = wizardButton("Command3", tr("&Browse..."), soundFrame);
    auto* soundText = wizardText(tr("If you want the animation to play a sound file when it runs, specify the "
                                    "sound file below (AU format only):"),
                                 soundFrame);
    // The buddy ties the sound instructions to sound_, so activating the label moves focus to the
    // field.
    soundText->setBuddy(sound_);
    auto* soundGrid = new QGridLayout(soundFrame);
    soundGrid->addWidget(soundText, 0, 0, 1, 2);
    soundGrid->addWidget(sound_, 1, 0);
    soundGrid->addWidget(browse, 1, 1);

    auto* animationPrevious = wizardButton("Command5", tr("<< &Previous"), animationPage_);
    animationNext_ = wizardButton("Command6", tr("&Next >>"), animationPage_);
    auto* animationButtons = new QHBoxLayout;
    animationButtons->addStretch();
    animationButtons->addWidget(animationPrevious);
    animationButtons->addWidget(animationNext_);
    auto* animationLayout = new QVBoxLayout(animationPage_);
    animationLayout->setContentsMargins(0, 0, 0, 0);
    animationLayout->addWidget(delayFrame);
    animationLayout->addWidget(urlFrame);
    animationLayout->addWidget(soundFrame);
    animationLayout->addStretch();
    animationLayout->addLayout(animationButtons);

    // Applet page.
    appletPage_ = new QWidget(this);
    appletPage_->setObjectName(QStringLiteral("Picture5"));
    width_ = lineEdit("Text20", appletPage_);
    height_ = lineEdit("Text21", appletPage_);
    background_ = listCombo(QStringLiteral("Combo4"), ColorList, appletPage_);
    // The delegate is parented to the combo, so it lives as long as the combo.
    background_->setItemDelegate(new ColorEntryDelegate(background_));
    auto* pick = new ui::PickColor(ownColors_, background_, appletPage_);
    pick->setObjectName(QStringLiteral("Label13"));
    alignment_ = listCombo(QStringLiteral("Combo1"), AlignmentList, appletPage_);
    loop_ = listCombo(QStringLiteral("Combo3"), LoopCountList, appletPage_, tr("0 - Infinite"));
    auto* appletLayout = wizardAppletLayout(
        {width_,
         tr("Enter the Applet Width in pixels (this is usually the width of the images in your animation):"),
         height_,
         tr("Enter the Applet Height in pixels (this is usually the height of the images in your animation):"),
         background_, pick, alignment_},
        appletPage_);

    auto* appletPrevious = wizardButton("Command4", tr("<< &Previous"), appletPage_);
    doneButton_ = wizardButton("Command2", tr("&Done"), appletPage_);
    auto* appletButtons = new QHBoxLayout;
    appletButtons->addStretch();
    appletButtons->addWidget(appletPrevious);
    appletButtons->addWidget(doneButton_);
    appletLayout->addSpacing(8);
    appletLayout->addWidget(wizardFieldLabel(tr("Enter the number of times you want the animation to loop.  You can "
                                              "specify \"Infinite\" to make your animation keep running."),
                                           loop_, appletPage_));
    appletLayout->addWidget(loop_, 0, Qt::AlignLeft);
    appletLayout->addStretch();
    appletLayout->addLayout(appletButtons);

    // Pages are added in the order images, animation, applet, each with its own button row.
    addPage(imagePage_, imagePage_->buttonRow());
    addPage(animationPage_, animationButtons);
    addPage(appletPage_, appletButtons);

    connect(imagePage_->nextButton(), &QPushButton::clicked, this, &AnimWizardWindow::showAnimationPage);
    connect(animationPrevious, &QPushButton::clicked, this, &AnimWizardWindow::showImagePage);
    connect(animationNext_, &QPushButton::clicked, this, &AnimWizardWindow::showAppletPage);
    connect(appletPrevious, &QPushButton::clicked, this, &AnimWizardWindow::showAnimationPage);
    connect(browse, &QPushButton::clicked, this, &AnimWizardWindow::browseSound);
    connect(doneButton_, &QPushButton::clicked, this, &AnimWizardWindow::done);

    // The wizard always opens on the image page.
    showImagePage();
}

void AnimWizardWindow::showImagePage()
{
    showPage(imagePage_, tr("Choose Animation Images"),
             tr("Using the File/Directory boxes below, add the images to the Animation Image list on the left in "
                "the order you want them to appear in your animation.  You can move images in the list using the "
                "cut/copy/paste buttons below."),
             imagePage_->nextButton());
}

void AnimWizardWindow::showAnimationPage()
{
    showPage(animationPage_, tr("Set Animation Properties"),
             tr("Set the following properties for your animation.  These aren't required settings, but they will "
                "help to enhance the animation."),
             animationNext_);
}

void AnimWizardWindow::showAppletPage()
{
    showPage(appletPage_, tr("Set Applet Properties"),
             tr("Set these applet settings for your animation.  The applet width and height properties are "
                "required in order for your animation to display correctly."),
             doneButton_);
}

// Cancelling the browse dialog leaves the sound field as it was.
void AnimWizardWindow::browseSound()
{
    const auto name = ui::browseForName(
        services(), this, ui::FileRequest{tr("Browse..."), QString::fromLatin1(kSoundFilter), 2, {}});
    if (name)
        sound_->setText(*name);
}

AnimationWizardSettings AnimWizardWindow::settings() const
{
    AnimationWizardSettings s;
    s.images = imagePage_->images().rows();
    s.delay = ui::fieldText(delay_);
    s.url = ui::fieldText(url_);
    s.target = ui::fieldText(target_);
    s.sound = ui::fieldText(sound_);
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.backgroundColor = ui::fieldText(background_);
    s.alignment = ui::fieldText(alignment_);
    s.loop = ui::fieldText(loop_);
    return s;
}

std::optional<GeneratorResult> AnimWizardWindow::resultNow() const
{
    return generateAnimationWizard(settings());
}

// The image page is shown again only when finishDone reports failure and the list is empty.
// Failures with images present leave the current page showing.
void AnimWizardWindow::done()
{
    const auto s = settings();
    // An empty list sends the user back to where images are added.
    if (!finishDone(generateAnimationWizard(s)) && s.images.empty())
        showImagePage();
}

}  // namespace quillon::gui
