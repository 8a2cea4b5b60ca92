#include "ui/NumberFieldCheck.h"

#include <QLineEdit>

#include "snippet/Fields.h"
#include "ui/Services.h"

namespace quillon::ui {

NumberFieldCheck::NumberFieldCheck(QLineEdit* field, Condition condition, QString message, bool emptiesField,
                                   Services& services)
    : QObject(field),
      field_(field),
      condition_(condition),
      message_(std::move(message)),
      emptiesField_(emptiesField),
      services_(services)
{
    connect(field_, &QLineEdit::textChanged, this, &NumberFieldCheck::check);
}

bool NumberFieldCheck::holds(Condition condition, const QString& text)
{
    const double number = LeadingNumber(text.toStdString());
    switch (condition) {
    case Condition::BelowZero:
        return number < 0;
    case Condition::ZeroOrBelow:
        return number <= 0;
    case Condition::FilledAndZeroOrBelow:
        return !text.isEmpty() && number <= 0;
    case Condition::BelowMinusTwo:
        return number < -2;
    }
    return false;
}

void NumberFieldCheck::check(const QString& text)
{
    // Emptying the field is a change too; one message is enough.
    if (emptying_ || !holds(condition_, text))
        return;
    services_.message(field_->window(), message_);
    if (emptiesField_) {
        emptying_ = true;
        field_->clear();
        emptying_ = false;
    }
}

}  // namespace quillon::ui
