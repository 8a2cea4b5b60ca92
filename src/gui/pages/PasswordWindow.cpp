/*
 * Builds the password-protection window. The user chooses between one password for one page and
 * different passwords for different pages; below that are a password row, and an address field
 * whose caption and example change with the choice. The Done/Cancel/Help row carries a picture.
 * Clicking either radio button calls showOnePassword or showDifferentPasswords, which show or hide
 * the password row and swap the address texts. resultNow turns the checked type, the password and
 * the address into PasswordSettings for generatePasswordPage. done first writes the address back
 * in the form that page uses.
 */
#include "pages/PasswordWindow.h"

#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pages/PageForms.h"
#include "ui/ButtonRow.h"
#include "pages/PasswordPage.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// This is both the fixed width of the example label and the width its texts are wrapped to when
// measured. The two must match, or the reserved height would not fit the shown text.
constexpr int kTextWidth = 470;

QString oneAddressCaption()
{
    return QObject::tr("URL of Web page to display when user types in correct password:");
}

QString differentAddressCaption()
{
    return QObject::tr("URL of Web page to display when user types in password:");
}

QString oneExample()
{
    return QObject::tr("Example: type the full address of the page the password opens, such as "
                       "http://www.example.com/club/members.html, or just its file name, such as members.html, "
                       "when that page is in the same folder as this one.\n\n"
                       "Note: the password and this address are written into the page as plain text. Anyone who "
                       "reads the page's source can see them.");
}

QString differentExample()
{
    return QObject::tr("Example: to send a user who types %1 to the page gold.html on your site, type the "
                       "address of the folder that holds it, ending in \"/\":\n"
                       "http://www.example.com/club/")
        .arg(QStringLiteral("\"gold\""));
}

// A label that keeps one size whichever of its texts it shows, so the
// window does not jump when the type changes.
void reserveHeight(QLabel* label, const QStringList& texts)
{
    // Lays out each text word-wrapped in a box 470 wide with 10000 pixels of height to spare, and
    // keeps the tallest result. The label then gets that height plus 4 as its minimum.
    int height = 0;
    for (const auto& text : texts) {
        const QRect box = label->fontMetrics().boundingRect(QRect(0, 0, kTextWidth, 10000),
                                                            Qt::TextWordWrap | Qt::AlignLeft, text);
        height = std::max(height, box.height());
    }
    label->setFixedWidth(kTextWidth);
    label->setMinimumHeight(height + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

PasswordWindow::PasswordWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Password"), tr("Password Protection"), parent)
{
    // The type group comes first: it holds the focus when the window opens.
    auto* frame = new QGroupBox(tr("Password type"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Radio buttons do not wrap: the captions carry their own line breaks.
    onePassword_ = new QRadioButton(tr("Have one password that users type to be allowed into a specific Web page.\n"
                                       "For example, everyone who types the password \"bluebird\" is let into\n"
                                       "the one page that you choose, such as members.html."),
                                    frame);
    onePassword_->setObjectName(QStringLiteral("Option1"));
    differentPasswords_ = new QRadioButton(tr("Have different passwords that allow users into different Web pages.\n"
                                              "For example, a user who types \"gold\" is let into gold.html, and a\n"
                                              "user who types \"silver\" into silver.html."),
                                           frame);
    differentPasswords_->setObjectName(QStringLiteral("Option2"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(onePassword_);
    frameLayout->addWidget(differentPasswords_);

    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Text1"));
    passwordLabel_ = new QLabel(tr("Password:"), this);
    passwordLabel_->setObjectName(QStringLiteral("Label1"));
    passwordLabel_->setBuddy(password_);
    // The hidden row keeps its room, so switching types leaves the window still.
    for (QWidget* w : {static_cast<QWidget*>(password_), static_cast<QWidget*>(passwordLabel_)}) {
        // Without retainSizeWhenHidden, the layout would hand the hidden row's height to the rows
        // below it.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("Text2"));
    addressLabel_ = new QLabel(this);
    addressLabel_->setObjectName(QStringLiteral("Label2"));
    addressLabel_->setBuddy(address_);
    example_ = new QLabel(this);
    example_->setObjectName(QStringLiteral("Label3"));
    example_->setWordWrap(true);
    // Room is reserved for the taller of the two examples before either one is shown, so the
    // window's size is settled from the start.
    reserveHeight(example_, {oneExample(), differentExample()});

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The picture is requested at 40 by 40 for the window's device pixel ratio.
    picture->setPixmap(ui::picturePixmap(QStringLiteral("password"), QSize(40, 40), devicePixelRatioF()));

    const auto buttons = ui::doneCancelHelp(this, QStringLiteral("Command2"), QStringLiteral("Command1"));
    // Index 1 places the picture after the button row's first item.
    buttons.layout->insertWidget(1, picture);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel_);
    passwordRow->addWidget(password_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(frame);
    layout->addLayout(passwordRow);
    layout->addWidget(addressLabel_);
    layout->addWidget(address_);
    layout->addWidget(example_);
    layout->addLayout(buttons.layout);

    // clicked fires only on the user's click and never from setChecked. That is why the opening
    // state below calls showOnePassword itself.
    connect(onePassword_, &QRadioButton::clicked, this, &PasswordWindow::showOnePassword);
    connect(differentPasswords_, &QRadioButton::clicked, this, &PasswordWindow::showDifferentPasswords);
    connect(buttons.done, &QPushButton::clicked, this, &PasswordWindow::done);

    // Opening: the one-password type selected, with its row shown.
    onePassword_->setChecked(true);
    showOnePassword();
    onePassword_->setFocus();
}

// Shows the password row and puts up the captions for one password leading to one page.
void PasswordWindow::showOnePassword()
{
    password_->show();
    passwordLabel_->show();
    addressLabel_->setText(oneAddressCaption());
    example_->setText(oneExample());
}

void PasswordWindow::showDifferentPasswords()
{
    // Hiding the row keeps the text in it, and resultNow still reads that text.
    password_->hide();
    passwordLabel_->hide();
    addressLabel_->setText(differentAddressCaption());
    example_->setText(differentExample());
}

std::optional<GeneratorResult> PasswordWindow::resultNow() const
{
    PasswordSettings s;
    // Different comes only from a checked different-passwords button. Any other state, including
    // neither button checked, gives One.
    s.type = differentPasswords_->isChecked() ? PasswordType::Different : PasswordType::One;
    s.password = ui::fieldText(password_);
    // This is the same trailing-slash removal that done writes back into the field, so the
    // generated page and the field agree.
    s.address = std::string(withoutTrailingSlash(ui::fieldText(address_)));
    return generatePasswordPage(s);
}

void PasswordWindow::done()
{
    // Done leaves the address as it writes it: one trailing "/" removed.
    address_->setText(ui::toQt(withoutTrailingSlash(ui::fieldText(address_))));
    // finishDone receives the result built from the address as it has just been rewritten.
    finishDone(*resultNow());
}

}  // namespace quillon::gui
