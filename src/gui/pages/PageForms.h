// Small builders the three page windows share.
#pragma once

#include <QLabel>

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

}  // namespace quillon::gui::pages
