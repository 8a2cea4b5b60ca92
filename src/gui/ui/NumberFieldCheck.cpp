/*
 * On each text change, runs the number check and, when it fails, shows its message over the
 * field's window and may empty the field.
 */
#include "ui/NumberFieldCheck.h"

#include <QLineEdit>

#include "ui/Services.h"
#include "ui/Text.h"

namespace quillon::ui {

NumberFieldCheck::NumberFieldCheck(QLineEdit* field, const NumberCheck& check, Services& services)
    : QObject(field), field_(field), check_(check), services_(services)
{
    connect(field_, &QLineEdit::textChanged, this, &NumberFieldCheck::check);
}

void NumberFieldCheck::check(const QString& text)
{
    // Emptying the field is a change too; one message is enough.
    if (emptying_ || !numberCheckFails(check_, text.toStdString()))
        return;
    services_.message(field_->window(), toQt(check_.message));
    if (check_.emptiesField) {
        // clear() emits textChanged at once, re-entering check while the flag is up.
        emptying_ = true;
        field_->clear();
        emptying_ = false;
    }
}

}  // namespace quillon::ui
