// "Code Preview Box": shows GeneratedCode for the user to copy.
#pragma once

#include <string>

#include "ui/Window.h"

class QPlainTextEdit;

namespace quillon::ui {

class PreviewWindow : public Window {
    Q_OBJECT
public:
    PreviewWindow(AppContext& context, QWidget* parent);

    void cut();
    void copy();
    void paste();
    void selectAll();
    void closePreview();
    void saveAsPage();

private:
    QString selectedCode() const;

    QPlainTextEdit* text_;
};

// "Save as page...": the code as a page that plays in today's browsers,
// with quillon-player.js beside it when it is an applet tag.
void savePlayablePage(Services& services, QWidget* parent, const std::string& code, bool applet);

// Where the live view is not installed: says so, and offers the page saved
// instead (Done's message when the settings are refused).
void offerPageInstead(Services& services, QWidget* parent, const GeneratorResult& result);

// The box holds lines; the clipboard gets them back with CR LF.
QString withCrLf(QString text);

}  // namespace quillon::ui
