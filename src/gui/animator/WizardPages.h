// What the two animator wizards share: pages shown one at a time in one
// place under a title and instructions, and the image page on which the
// images are picked and put in order.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <string>

#include "animator/EditListModel.h"
#include "ui/Window.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QListView;
class QPushButton;
class QStackedWidget;

namespace quillon::ui {
class ImagePicker;
}

namespace quillon::gui {

using ImageListModel = EditListModel<std::string>;

class WizardWindow : public ui::Window {
    Q_OBJECT
public:
    // picture: the wizard's own picture, shown beside the title.
    WizardWindow(ui::AppContext& context, const QString& name, const QString& caption, const QString& picture,
                 QWidget* parent);

    QWidget* currentPage() const;

protected:
    // buttons: the page's row of buttons, which also takes Live Preview.
    void addPage(QWidget* page, QBoxLayout* buttons);
    void showEvent(QShowEvent* event) override;
    bool takeLivePreviewButton(QWidget* button) override;
    // Escape does nothing: a wizard has no Cancel button for it to press,
    // and a stray key must not throw the wizard's work away.
    void keyPressEvent(QKeyEvent* event) override;
    // Shows one page with its title and instructions; Enter then presses `forward`.
    void showPage(QWidget* page, const QString& title, const QString& instructions, QPushButton* forward);

private:
    // Live Preview goes first in the row of the page showing, and Tab
    // reaches it before the row's other buttons.
    void placeLivePreview();

    QLabel* title_;
    QLabel* instructions_;
    QStackedWidget* pages_;
    QHash<QWidget*, QBoxLayout*> buttonRows_;
    QWidget* livePreview_ = nullptr;
};

// The image list, the picker beside it, Add and the four editing buttons.
// Add inserts as the editor does; a paste goes just before the selected
// entry (or at the end) and leaves the selection where it was.
class WizardImagePage : public QWidget {
    Q_OBJECT
public:
    WizardImagePage(ui::AppContext& context, const QString& listLabel, QWidget* parent);

    ImageListModel& images() { return images_; }
    const ImageListModel& images() const { return images_; }
    ui::ImagePicker* picker() const { return picker_; }
    QPushButton* nextButton() const { return next_; }
    QBoxLayout* buttonRow() const { return buttons_; }

    void add();
    void cut();
    void copy();
    void paste();
    void remove();

protected:
    // Delete in the list removes the selected image, as the Delete button does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Services& services_;
    ImageListModel images_;
    QListView* list_;
    ui::ImagePicker* picker_;
    QPushButton* next_;
    QBoxLayout* buttons_;
};

// Small builders of the wizards' pages.
QPushButton* wizardButton(const char* name, const QString& caption, QWidget* parent);
// A word-wrapped explanation inside a frame.
QLabel* wizardText(const QString& text, QWidget* parent);
// A word-wrapped label whose mnemonic goes to `field`.
QLabel* wizardFieldLabel(const QString& text, QWidget* field, QWidget* parent);

// What both wizards' applet pages start with: the two sizes with their
// explanations, then the background colour and the alignment.
struct WizardAppletFields {
    QLineEdit* width;
    QString widthText;
    QLineEdit* height;
    QString heightText;
    QComboBox* background;
    QWidget* pickColor;
    QComboBox* alignment;
};
// The applet page's layout, holding those fields; the caller adds the rest.
QVBoxLayout* wizardAppletLayout(const WizardAppletFields& fields, QWidget* page);

}  // namespace quillon::gui
