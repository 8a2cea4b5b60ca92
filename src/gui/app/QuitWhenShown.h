// For measuring start-up: the program ends once a window has painted for
// the first time, so that a profiler sees start-up and nothing after it.
#pragma once

class QWidget;

namespace quillon::app {

// Takes --quit-when-shown out of the command line; true if it was there.
// Kept out of the options --help lists: it is for benchmarks only.
bool takeQuitWhenShown(int& argc, char** argv);

void quitWhenShown(QWidget* window);

}  // namespace quillon::app
