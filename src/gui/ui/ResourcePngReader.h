// Qt's own pictures (a style's frames and arrows, standard icons) are PNG
// files inside Qt, read by name. Reading a file by name, Qt's image reader
// first asks every image plugin whether it can read it, which loads them all,
// the SVG library among them, unless a plugin claims the file's suffix. This
// plugin claims ".png" for pictures in resources, ":/...", and reads them
// with Qt's own PNG reader: start-up then loads no image plugin. Other files
// are left to the plugins as before.
#pragma once

#include <QtPlugin>

namespace quillon::ui {

// How many pictures the plugin has read, for tests.
int resourcePngReads();

}  // namespace quillon::ui

// Q_IMPORT_PLUGIN(ResourcePngPlugin) in the program's main() brings it in.
