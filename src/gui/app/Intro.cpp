/*
 * Shows a frameless white splash with a picture, the product name, a subtitle and the product
 * address, then closes itself after four seconds. showEvent sizes and centres the window and
 * starts the single-shot timer; its timeout closes the window and emits finished, which is the cue
 * for whatever comes next.
 */
#include "app/Intro.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "snippet/Messages.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/Window.h"

namespace quillon::app {

Intro::Intro(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Intro"));
    // The splash deletes itself once closed, so no one should keep using it after finished.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without auto-fill, the white window colour in the palette would not be painted behind the
    // labels.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x40));
    setPalette(pal);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(ui::picturePixmap(QStringLiteral("splash"), QSize(400, 180), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);

    auto* name = new QLabel(tr("Quillon 3.0"), this);
    QFont nameFont = name->font();
    nameFont.setPointSize(18);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* line = new QLabel(tr("Applets and page effects for hand-made Web pages"), this);
    auto* web = new QLabel(ui::toQt(kProductUrl), this);
    for (auto* label : {name, line, web})
        label->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(line);
    layout->addWidget(web);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(4000);
    // The window is closed before finished is emitted; with delete-on-close it is only deleted
    // later, so the signal still goes out from a live object.
    connect(timer_, &QTimer::timeout, this, [this] {
        close();
        emit finished();
    });
}

void Intro::showEvent(QShowEvent* event)
{
    // Sized before centring, so centring uses the final size; the four seconds start from each
    // show.
    adjustSize();
    ui::centerOnScreen(this);
    timer_->start();
    QWidget::showEvent(event);
}

}  // namespace quillon::app
