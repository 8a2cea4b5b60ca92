// "Code Preview Box": shows GeneratedCode for the user to copy.
#pragma once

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

// The box holds lines; the clipboard gets them back with CR LF.
QString withCrLf(QString text);

}  // namespace quillon::ui
