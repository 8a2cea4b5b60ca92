// The font dialog: a font name and a point size, nothing else. Qt's own
// dialog takes whole sizes only (10.5 typed there becomes 105); this one's
// size box takes fractional sizes as typed.
#pragma once

#include <QDialog>
#include <optional>

#include "ui/Services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillon::ui {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent);

    // The name and size in the boxes; nullopt while they make no font.
    std::optional<FontChoice> choice() const;

private:
    void nameTyped(const QString& text);
    void sizeTyped(const QString& text);
    void refresh();

    QLineEdit* name_;
    QListWidget* names_;
    QLineEdit* size_;
    QListWidget* sizes_;
    QLabel* sample_;
    QPushButton* ok_;
};

// A size box's text as a point size: a positive decimal number with a
// point, or nullopt.
std::optional<double> pointSizeOf(const QString& text);

}  // namespace quillon::ui
