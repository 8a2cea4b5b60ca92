// Whether a window's number fields warn exactly as the engine's table of
// number checks says.
#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <string_view>

#include "ScriptedServices.h"
#include "snippet/NumberChecks.h"
#include "ui/Text.h"

namespace quillon::test {

// Sets every one-line field of `window` to texts that pass and fail the
// checks. A field that the table names for `windowName` must warn (and be
// emptied or not) as its entry says; any other field must never warn.
inline void expectNumberChecksAsTable(QWidget& window, std::string_view windowName, ScriptedServices& services)
{
    const QStringList samples{QStringLiteral("-5"), QStringLiteral("-"),   QStringLiteral("0"),
                              QStringLiteral("abc"), QStringLiteral(""),   QStringLiteral("5"),
                              QStringLiteral("-3"),  QStringLiteral("-2"), QStringLiteral("0.5")};
    int checked = 0;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        QWidget* owner = field->parentWidget();
        if (field->objectName().isEmpty() || qobject_cast<QComboBox*>(owner) ||
            qobject_cast<QAbstractSpinBox*>(owner))
            continue;  // the edit parts of other controls
        const std::string name = ui::toStd(field->objectName());
        const NumberCheck* check = numberCheckFor(windowName, name);
        checked += check ? 1 : 0;
        for (const QString& sample : samples) {
            field->setText(QStringLiteral("7"));  // passes every check
            services.messages.clear();
            field->setText(sample);
            const bool fails = check && numberCheckFails(*check, ui::toStd(sample));
            const QString what = field->objectName() + QStringLiteral(" = \"") + sample + QStringLiteral("\"");
            QVERIFY2(services.messages == (fails ? QStringList{ui::toQt(check->message)} : QStringList{}),
                     qPrintable(what + QStringLiteral(": ") + services.messages.join(QStringLiteral(" | "))));
            QVERIFY2(field->text() == (fails && check->emptiesField ? QString() : sample), qPrintable(what));
        }
        field->clear();
        services.messages.clear();
    }
    // Every check of the table for this window is bound to one of its fields.
    int listed = 0;
    for (const auto& check : kNumberChecks)
        listed += check.window == windowName ? 1 : 0;
    QVERIFY(listed > 0);
    QCOMPARE(checked, listed);
}

}  // namespace quillon::test
