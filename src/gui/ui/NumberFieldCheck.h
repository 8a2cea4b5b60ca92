// A warning bound to a number field, run on every change of its text.
// It never blocks: it shows its message and may empty the field. What it
// checks comes from the engine's table of number checks.
#pragma once

#include <QObject>

#include "snippet/NumberChecks.h"

class QLineEdit;

namespace quillon::ui {

class Services;

class NumberFieldCheck : public QObject {
    Q_OBJECT
public:
    // Owned by the field. `check` is an entry of kNumberChecks.
    NumberFieldCheck(QLineEdit* field, const NumberCheck& check, Services& services);

private:
    void check(const QString& text);

    QLineEdit* field_;
    const NumberCheck& check_;
    Services& services_;
    bool emptying_ = false;
};

}  // namespace quillon::ui
