// Small builders the three page windows share.
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/HelpButton.h"
#include "ui/Window.h"

namespace quillon::gui::pages {

// The word-wrapped text that opens a window.
inline QLabel* headingLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

struct ButtonRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* done = nullptr;
    QPushButton* cancel = nullptr;
    QWidget* help = nullptr;
};

// The help button at the left, "&Done" (default) and "&Cancel" at the right.
inline ButtonRow doneCancelHelp(ui::Window* window, const QString& doneName, const QString& cancelName)
{
    ButtonRow row;
    row.done = new QPushButton(QObject::tr("&Done"), window);
    row.done->setObjectName(doneName);
    row.done->setDefault(true);
    row.cancel = new QPushButton(QObject::tr("&Cancel"), window);
    row.cancel->setObjectName(cancelName);
    auto* help = new ui::HelpButton(window->services(), window);
    help->setObjectName(QStringLiteral("SSCommand1"));
    row.help = help;
    QObject::connect(row.cancel, &QPushButton::clicked, window, &QDialog::reject);

    row.layout = new QHBoxLayout;
    row.layout->addWidget(help);
    row.layout->addStretch();
    row.layout->addWidget(row.done);
    row.layout->addWidget(row.cancel);
    return row;
}

}  // namespace quillon::gui::pages
