// The bordered "Select" label beside a colour field: a click opens a
// colour dialog; a confirmed colour paints the label and writes its
// "r,g,b" into the field.
#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

#include "ui/Services.h"

class QComboBox;
class QLineEdit;

namespace quillon::ui {

class PickColor : public QLabel {
    Q_OBJECT
public:
    PickColor(ColorDialog& dialog, QComboBox* target, QWidget* parent);
    PickColor(ColorDialog& dialog, QLineEdit* target, QWidget* parent);

    // What a click does; public so keyboard and tests reach it too.
    void pick();

    // What a screen reader hears: the field's label and the colour picked,
    // e.g. "Text Color: 255,255,255", or "Text Color: none chosen".
    QString spokenName() const;

signals:
    void colorPicked(const QColor& color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PickColor(ColorDialog& dialog, QWidget* parent);

    ColorDialog& dialog_;
    QComboBox* combo_ = nullptr;
    QLineEdit* line_ = nullptr;
    std::optional<QColor> picked_;
};

// "r,g,b" of a colour.
QString colorTripleOf(const QColor& color);

}  // namespace quillon::ui
