#include "ui/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include "ui/PictureDrawing.h"

// The pictures live in a static library, whose resources must be
// registered by hand (outside any namespace).
static void registerPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(drawn_plain);
        Q_INIT_RESOURCE(drawn_packed);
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

// A picture drawn when the program was built, if there is one of these
// pixels; null if not.
QPixmap drawnPixmap(const QString& path)
{
    return QPixmap::fromImage(readDrawn(path));
}

// Icons are painted again on every hover: their pictures are kept.
QPixmap drawnIconPixmap(const QString& path)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = drawnPixmap(path);
        if (!pixmap.isNull())
            QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

// An icon that shows the pictures drawn at build time where it has them, and
// draws the others from the SVG through Qt's SVG icon engine, as it always
// did, loading that engine only then.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QString name) : name_(std::move(name)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn = drawnIconPixmap(drawnIconPath(name_, size));
        if (drawn.isNull())
            return svgIcon().pixmap(size, 1.0, mode, state);
        // The SVG engine shows a disabled or selected picture as the style
        // makes it, and an active one as a normal one.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize pixels = rect.size();
        if (painter->device())
            pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QIconEngine* clone() const override { return new PictureEngine(name_); }
    QString key() const override { return QStringLiteral("QuillonPicture"); }

private:
    const QIcon& svgIcon()
    {
        if (svg_.isNull())
            svg_ = QIcon(pathOf(name_));
        return svg_;
    }

    QString name_;
    QIcon svg_;
};

}  // namespace

QPixmap picturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    QPixmap pixmap = drawnPixmap(drawnPicturePath(name, pixels));
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(drawPicture(pathOf(name), pixels));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon picture(const QString& name)
{
    if (!QFile::exists(pathOf(name)))
        return {};
    return QIcon(new PictureEngine(name));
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
