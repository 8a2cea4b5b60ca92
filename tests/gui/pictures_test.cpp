// The pictures drawn when the program is built look exactly as the ones drawn
// from the SVG sources at run time did, and what start-up shows was drawn.
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ScriptedServices.h"
#include "app/Applets.h"
#include "app/MainWindow.h"
#include "ui/AppContext.h"
#include "ui/PictureDrawing.h"
#include "ui/Pictures.h"
#include "ui/ResourcePngReader.h"

Q_IMPORT_PLUGIN(ResourcePngPlugin)

using namespace quillon;

namespace {

QString svgOf(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

// How a picture was drawn before any was drawn ahead: Qt's SVG icon engine.
QImage svgEngineIcon(const QString& name, QSize size, qreal ratio, QIcon::Mode mode = QIcon::Normal)
{
    return QIcon(svgOf(name)).pixmap(size, ratio, mode).toImage();
}

// And a pixmap: the SVG renderer painting over a transparent pixmap.
QImage svgRendererPicture(const QString& name, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svgOf(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap.toImage();
}

// The images compared pixel for pixel, in one format.
bool samePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.size() == b.size() && a.devicePixelRatio() == b.devicePixelRatio() &&
           a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui::picture(QStringLiteral("app-icon"));  // registers the pictures
    }

    void mainWindowPicturesWereDrawnAhead()
    {
        test::ScriptedServices services;
        ui::AppContext context(services);
        app::MainWindow window(context);
        int buttons = 0;
        for (const auto& applet : app::applets()) {
            auto* button = window.findChild<QToolButton*>(QString::fromLatin1(applet.button));
            QVERIFY(button);
            ++buttons;
            for (const qreal ratio : {1.0, 2.0}) {
                const QSize pixels = button->iconSize() * ratio;
                QVERIFY2(!ui::readDrawn(ui::drawnIconPath(QString::fromLatin1(applet.picture), pixels)).isNull(),
                         applet.picture);
            }
        }
        QCOMPARE(buttons, 11);
        // The sizes an X11 window asks of its icon, on 1x and 2x screens.
        for (const int side : {16, 32, 64, 128, 256})
            QVERIFY(!ui::readDrawn(ui::drawnIconPath(QStringLiteral("app-icon"), QSize(side, side))).isNull());
        for (const qreal ratio : {1.0, 2.0})
            QVERIFY(!ui::readDrawn(ui::drawnPicturePath(QStringLiteral("splash"), QSize(400, 180) * ratio)).isNull());
    }

    void drawnIconsAreTheSvgEnginesPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        for (const auto& applet : app::applets())
            QTest::newRow(applet.picture) << QString::fromLatin1(applet.picture) << 56;
        for (const int side : {16, 32, 64, 128})
            QTest::addRow("app-icon %d", side) << QStringLiteral("app-icon") << side;
    }

    void drawnIconsAreTheSvgEnginesPixels()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        const QSize size(side, side);
        for (const qreal ratio : {1.0, 2.0}) {
            QVERIFY(!ui::readDrawn(ui::drawnIconPath(name, size * ratio)).isNull());
            for (const auto mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected}) {
                const QImage shown = ui::picture(name).pixmap(size, ratio, mode).toImage();
                QVERIFY2(samePixels(shown, svgEngineIcon(name, size, ratio, mode)),
                         qPrintable(QStringLiteral("%1 at %2x, mode %3").arg(name).arg(ratio).arg(int(mode))));
            }
        }
    }

    void otherSizesAreDrawnFromTheSvg()
    {
        // Sizes and pictures the build did not draw.
        QVERIFY(ui::readDrawn(ui::drawnIconPath(QStringLiteral("cut"), QSize(20, 20))).isNull());
        QVERIFY(samePixels(ui::picture(QStringLiteral("cut")).pixmap(QSize(20, 20), 1.0).toImage(),
                           svgEngineIcon(QStringLiteral("cut"), QSize(20, 20), 1.0)));
        QVERIFY(samePixels(ui::picture(QStringLiteral("clock")).pixmap(QSize(40, 40), 1.5).toImage(),
                           svgEngineIcon(QStringLiteral("clock"), QSize(40, 40), 1.5)));
        QVERIFY(ui::picture(QStringLiteral("no-such-picture")).isNull());
    }

    void picturesAreTheSvgRenderersPixels()
    {
        // The splash was drawn ahead; the About box's picture was not.
        for (const qreal ratio : {1.0, 2.0, 1.25}) {
            for (const auto& [name, size] : {std::pair{QStringLiteral("splash"), QSize(400, 180)},
                                             std::pair{QStringLiteral("about"), QSize(320, 120)},
                                             std::pair{QStringLiteral("clock"), QSize(32, 32)}}) {
                QVERIFY2(samePixels(ui::picturePixmap(name, size, ratio).toImage(),
                                    svgRendererPicture(name, size, ratio)),
                         qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(ratio)));
            }
        }
    }

    void drawnBytesKeepEveryBit()
    {
        QImage image(7, 3, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba(x * 40, y * 90, 200, 30 + x * 30)));
        }
        const QByteArray bytes = ui::drawnBytes(image);
        QCOMPARE(bytes.size(), 12 + 7 * 3 * 4);
        QCOMPARE(ui::drawnImage(bytes), image);
        QCOMPARE(ui::drawnImage(bytes, true), image);
        // Cut short, grown, or with another byte order: no picture.
        QVERIFY(ui::drawnImage(bytes.left(bytes.size() - 1)).isNull());
        QVERIFY(ui::drawnImage(bytes + QByteArray(4, '\0')).isNull());
        QVERIFY(ui::drawnImage(bytes.left(8)).isNull());
        QByteArray swapped = bytes;
        std::swap(swapped[8], swapped[11]);
        std::swap(swapped[9], swapped[10]);
        QVERIFY(ui::drawnImage(swapped).isNull());
    }

    void qtsOwnPngFilesAreReadWithoutThePlugins()
    {
        // A picture of Qt's own that the Fusion style reads by name.
        const QString qtPicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
        QVERIFY(QFile::exists(qtPicture));
        QImageReader plainReader(qtPicture, "png");
        plainReader.setAutoDetectImageFormat(false);
        const QImage expected = plainReader.read();
        QVERIFY(!expected.isNull());

        const int before = ui::resourcePngReads();
        QImageReader byName(qtPicture);
        QCOMPARE(byName.format(), QByteArray("png"));
        QCOMPARE(byName.size(), expected.size());
        QCOMPARE(byName.read(), expected);
        QCOMPARE(ui::resourcePngReads(), before + 1);
        // One picture to a file.
        QImage again;
        QVERIFY(!byName.read(&again));

        // A PNG file outside the program is read as before, not by it.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(expected.save(file, "PNG"));
        QCOMPARE(QImage(file).convertToFormat(expected.format()), expected);
        QCOMPARE(ui::resourcePngReads(), before + 1);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
