// One-line boxes hold no line breaks: a pasted text with breaks is joined
// with blanks, breaks at its ends dropped, before the box changes.
#pragma once

#include <QValidator>

class QWidget;

namespace quillon::ui {

class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The text as a one-line box would take it (a pasted file name, say).
QString singleLine(QString text);

// Gives every one-line box under `root` (combo boxes' included) the validator,
// unless it has one of its own.
void keepSingleLine(QWidget* root);

}  // namespace quillon::ui
