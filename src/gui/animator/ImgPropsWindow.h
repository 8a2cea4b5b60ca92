// "Image Properties": the pause, transition, link and sound of one frame of
// the animation editor. It starts from a copy of the row; OK hands the
// edited row back, Cancel nothing.
#pragma once

#include "animator/AnimatorTag.h"
#include "ui/Window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quillon::gui {

class ImgPropsWindow : public ui::Window {
    Q_OBJECT
public:
    ImgPropsWindow(ui::AppContext& context, const FrameEntry& row, QWidget* parent);

    // The row as OK left it.
    const FrameEntry& row() const { return row_; }

    void ok();
    void browseSound();
    // A transition picked from the list (not typed).
    void chooseTransition(const QString& name);

private:
    // An opened project stores "no transition" as "null"; the dialog takes
    // it for no transition.
    bool holdsPlaceholder() const;
    // The table's row for a name: labels and direction box.
    void applyTransition(const QString& name);
    void pauseUntilClick(bool checked);

    FrameEntry row_;
    QLineEdit* pause_;
    QCheckBox* untilClick_;
    QComboBox* transition_;
    QLabel* directionLabel_;
    QComboBox* direction_;
    QLabel* description_;
    QLineEdit* url_;
    QLineEdit* sound_;
};

}  // namespace quillon::gui
