// Small builders the text applet windows share: their combo boxes, labels
// and the Done / Cancel / help row.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/HelpButton.h"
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

// "&Done" (default), "&Cancel" and the help button, right-aligned.
inline QHBoxLayout* doneCancelHelpRow(ui::Window* window, QPushButton** done)
{
    auto* doneButton = new QPushButton(QObject::tr("&Done"), window);
    doneButton->setObjectName(QStringLiteral("Command1"));
    doneButton->setDefault(true);
    auto* cancelButton = new QPushButton(QObject::tr("&Cancel"), window);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    auto* help = new ui::HelpButton(window->services(), window);
    help->setObjectName(QStringLiteral("SSCommand1"));
    QObject::connect(cancelButton, &QPushButton::clicked, window, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    row->addWidget(doneButton);
    row->addWidget(cancelButton);
    *done = doneButton;
    return row;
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
