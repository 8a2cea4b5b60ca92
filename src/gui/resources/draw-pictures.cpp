// Draws pictures ahead of time, as the program would draw them from their
// SVG sources, and saves them in the program's own raw form:
//   draw-pictures SVG_FOLDER OUT_FOLDER icon:NAME:WxH|picture:NAME:WxH ...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "ui/PictureDrawing.h"

int main(int argc, char** argv)
{
    // Set before QGuiApplication is built, so the program runs with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Exit code 2 means missing folders. Exit code 1 is returned for the first spec that cannot be
    // drawn or written, and later specs are not processed.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: draw-pictures SVG_FOLDER OUT_FOLDER icon:NAME:WxH|picture:NAME:WxH ...\n");
        return 2;
    }
    const QDir sources(args[1]);
    const QDir out(args[2]);
    for (const QString& spec : args.mid(3)) {
        // For example, "icon:save:24x24" gives parts icon, save, 24x24. That is a 24x24 size and
        // the file SVG_FOLDER/save.svg.
        const QStringList parts = spec.split(QLatin1Char(':'));
        const QStringList size = parts.value(2).split(QLatin1Char('x'));
        const QSize pixels(size.value(0).toInt(), size.value(1).toInt());
        const QString svg = sources.filePath(parts.value(1) + QStringLiteral(".svg"));
        // value() returns empty for missing parts. A spec like "icon:save" therefore gets an empty
        // size and is rejected here.
        if (parts.size() != 3 || pixels.isEmpty() || !QFileInfo::exists(svg)) {
            std::fprintf(stderr, "draw-pictures: cannot draw %s\n", qPrintable(spec));
            return 1;
        }
        QImage image;
        QString path;
        // Any kind other than "icon" is drawn as a picture.
        if (parts[0] == QStringLiteral("icon")) {
            image = quillon::ui::drawIcon(QIcon(svg), pixels);
            path = quillon::ui::drawnIconPath(parts[1], pixels);
        } else {
            image = quillon::ui::drawPicture(svg, pixels);
            path = quillon::ui::drawnPicturePath(parts[1], pixels);
        }
        // Only the file name of the drawn path is kept; the file is placed in OUT_FOLDER.
        const QString file = out.filePath(QFileInfo(path).fileName());
        QFile saved(file);
        // A null image, a failed open, a failed write and a failed flush all end with the same
        // message.
        if (image.isNull() || !saved.open(QIODevice::WriteOnly) || saved.write(quillon::ui::drawnBytes(image)) < 0 ||
            !saved.flush()) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
