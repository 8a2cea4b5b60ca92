// The row at the foot of a generator window: the help button at the left,
// "&Done" (the default button) and "&Cancel" at the right.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/HelpButton.h"
#include "ui/Window.h"

namespace quillon::ui {

struct ButtonRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* done = nullptr;
    QPushButton* cancel = nullptr;
    QWidget* help = nullptr;
};

// Cancel closes the window; the caller connects Done.
inline ButtonRow doneCancelHelp(Window* window, const QString& doneName = QStringLiteral("Command1"),
                                const QString& cancelName = QStringLiteral("Command2"))
{
    ButtonRow row;
    row.done = new QPushButton(QObject::tr("&Done"), window);
    row.done->setObjectName(doneName);
    row.done->setDefault(true);
    row.cancel = new QPushButton(QObject::tr("&Cancel"), window);
    row.cancel->setObjectName(cancelName);
    auto* help = new HelpButton(window->services(), window);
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

}  // namespace quillon::ui
