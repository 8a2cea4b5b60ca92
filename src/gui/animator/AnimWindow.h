// "Animations/Billboards/Slideshows": the animation editor. Images are
// picked on the right, ordered and given their properties in the frame
// list, and Done writes the animator tag. Animations are saved to and
// opened from project files (.qla).
#pragma once

#include <QString>

#include "animator/FrameListModel.h"
#include "ui/Services.h"
#include "ui/Window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quillon::ui {
class ImagePicker;
}

namespace quillon::gui {

class AnimWindow : public ui::Window {
    Q_OBJECT
public:
    AnimWindow(ui::AppContext& context, QWidget* parent);

    FrameListModel& frames() { return frames_; }
    ui::ImagePicker* picker() const { return picker_; }
    // Whether the animation as it stands is in a file (or was generated).
    bool isSaved() const { return saved_; }
    // Frames or typed applet fields that no save or open holds: what
    // closing, New or Open would lose.
    bool hasUnsavedWork() const;

    void addImage();
    void cut();
    void copy();
    void paste();
    void deleteRow();
    void openProperties();
    void fileNew();
    void fileOpen();
    void fileSave();
    void returnToMain();
    void done();
    std::optional<GeneratorResult> resultNow() const override;
    // Every way of closing (Cancel, Escape, the title bar) asks first
    // while there is unsaved work.
    void reject() override;

protected:
    // The frame list's keys: Enter opens the row's properties, Delete
    // deletes it, Home and End go to the first and last row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnimationSettings settings() const;
    // Asks for a file and writes the project; true once it is written.
    bool saveAnimation();
    // Yes saves (false when that did not write), No goes on, Cancel stops.
    bool saveFirst(const QString& question);
    void changed();

    ui::ColorDialog ownColors_;
    FrameListModel frames_;
    QTableView* table_;
    ui::ImagePicker* picker_;
    QPushButton* setProperties_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* background_;
    QComboBox* loop_;
    bool saved_ = false;
};

}  // namespace quillon::gui
