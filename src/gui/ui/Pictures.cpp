#include "ui/Pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

// The pictures live in a static library, whose resources must be
// registered by hand (outside any namespace).
static void registerPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace quillon::ui {

namespace {

QString pathOf(const QString& name)
{
    registerPictures();
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

}  // namespace

QPixmap picturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(pathOf(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon picture(const QString& name)
{
    if (!QFile::exists(pathOf(name)))
        return {};
    // Qt's SVG icon engine renders at each requested size.
    return QIcon(pathOf(name));
}

QToolButton* pictureButton(const QString& objectName, const QString& name, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(picture(name));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

}  // namespace quillon::ui
