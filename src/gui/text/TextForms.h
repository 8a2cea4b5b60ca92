// Small builders the text applet windows share: their combo boxes and labels.
#pragma once

#include <QComboBox>
#include <QLabel>

#include "ui/Text.h"
#include "ui/Window.h"

namespace quillon::gui {

inline QLabel* fieldLabel(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

// An editable box that keeps exactly what is typed: no completion, no new
// entries on Enter, nothing chosen at opening.
template <typename List>
QComboBox* listCombo(const QString& name, const List& list, QWidget* parent, const QString& startText = {})
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui::fillCombo(box, list, startText);
    return box;
}

// Tab order as the controls are read: top to bottom, left to right.
inline void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace quillon::gui
