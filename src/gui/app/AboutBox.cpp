/*
 * Builds the modal About window from top to bottom: the large picture, a product line filled in
 * from build-time constants, a rule, a bold framed group with the contact texts, and an OK button.
 * The window does nothing apart from closing.
 */
#include "app/AboutBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "QuillonVersion.h"
#include "snippet/Messages.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace quillon::app {

AboutBox::AboutBox(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("About"), tr("About Quillon"), parent)
{
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // The picture is sized 320 by 120 logical pixels and rendered for the screen's device pixel
    // ratio.
    picture->setPixmap(ui::picturePixmap(QStringLiteral("about"), QSize(320, 120), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);

    auto* product = new QLabel(tr("Quillon %1 - Copyright (c) %2 - %3 License")
                                   .arg(QStringLiteral(QUILLON_VERSION), QStringLiteral(QUILLON_COPYRIGHT),
                                        QStringLiteral(QUILLON_LICENSE)),
                               this);
    product->setObjectName(QStringLiteral("Label1"));
    product->setAlignment(Qt::AlignCenter);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* info = new QGroupBox(tr("Quillon Information"), this);
    info->setObjectName(QStringLiteral("Frame1"));
    QFont frameFont = info->font();
    frameFont.setBold(true);
    info->setFont(frameFont);
    const QFont contactFont(QStringLiteral("Arial"), 10, QFont::Bold);
    auto* email = new QLabel(ui::toQt(kMakerEmail), info);
    email->setObjectName(QStringLiteral("Label2"));
    auto* web = new QLabel(ui::toQt(kProductUrl), info);
    web->setObjectName(QStringLiteral("Label3"));
    // Both contact lines share a bold font and purple colour, and can be selected with the mouse
    // for copying, but they are not links.
    for (auto* contact : {email, web}) {
        contact->setFont(contactFont);
        contact->setStyleSheet(QStringLiteral("color: #800080;"));
        contact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(email);
    infoLayout->addWidget(web);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // OK is the default button, so Enter closes the box; accept is the only way it closes apart
    // from the window's own close.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(product);
    layout->addWidget(line);
    layout->addWidget(info);
    layout->addLayout(buttons);
}

}  // namespace quillon::app
