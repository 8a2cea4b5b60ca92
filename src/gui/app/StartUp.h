// Work a usual start does beside the toolkit's own start-up, so that the main
// window shows sooner: setting fontconfig up, and connecting to the session
// bus.
#pragma once

#include <QByteArray>
#include <thread>

namespace quillon::app {

// Whether libdbus has to start a session bus the first time the program asks
// for one: no bus address given, and no bus socket in the runtime folder.
bool sessionBusToBeStarted(const QByteArray& address, const QByteArray& runtimeFolder);

class StartUp {
public:
    // Before the application is made; usualStart as StartOptions tells.
    void beforeToolkit(bool usualStart);
    // Once the application is made.
    void withToolkit();
    // Before the main window is built, after its fonts are loaded.
    void beforeMainWindow();

private:
    std::jthread fontSetUp_;
    std::jthread sessionBus_;
    bool globalMenu_ = false;
};

}  // namespace quillon::app
