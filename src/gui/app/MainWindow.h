// QLMain: the applet chooser.
#pragma once

#include <QMainWindow>

#include "ui/AppContext.h"

class QLabel;

namespace quillon::app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::AppContext& context);
    ~MainWindow() override;

    // Opens the faces of the window's fonts, which building it otherwise
    // does as it first measures text; start-up calls it while it waits on
    // something else.
    static void loadFonts();

    // Opens the window of that object name, modal ("Typer", "FadeMsg", "About").
    void openWindow(const QString& window);
    void showAndActivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void setHoverTexts(const QString& title, const QString& description);

    ui::AppContext& context_;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    bool placed_ = false;
};

}  // namespace quillon::app
