// A warning bound to a number field, run on every change of its text.
// It never blocks: it shows its message and may empty the field.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace quillon::ui {

class Services;

class NumberFieldCheck : public QObject {
    Q_OBJECT
public:
    enum class Condition {
        BelowZero,             // number < 0
        ZeroOrBelow,           // number <= 0 (an empty field reads as 0)
        FilledAndZeroOrBelow,  // not empty and number <= 0
        BelowMinusTwo,         // number < -2
    };

    NumberFieldCheck(QLineEdit* field, Condition condition, QString message, bool emptiesField,
                     Services& services);

    static bool holds(Condition condition, const QString& text);

private:
    void check(const QString& text);

    QLineEdit* field_;
    Condition condition_;
    QString message_;
    bool emptiesField_;
    Services& services_;
    bool emptying_ = false;
};

}  // namespace quillon::ui
