/*
 * Strips line breaks from the text of one-line edits. The validator rewrites the input in place:
 * text on either side of a break is joined with one blank, breaks at the start and end are
 * dropped, and the cursor is moved to match. singleLine runs the same rewrite on a standalone
 * text, and keepSingleLine attaches the validator to line edits under a widget that have none.
 */
#include "ui/SingleLine.h"

#include <QLineEdit>

namespace quillon::ui {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    if (!input.contains(QLatin1Char('\n')) && !input.contains(QLatin1Char('\r')))
        return Acceptable;
    QString out;
    out.reserve(input.size());
    int newPos = 0;
    bool pendingBreak = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // Breaks before any text are dropped, and a run of breaks becomes one pending blank
            // that is written only if more text follows, so "a\r\nb\n" becomes "a b".
            pendingBreak = !out.isEmpty();
        } else {
            if (pendingBreak)
                out += QLatin1Char(' ');
            pendingBreak = false;
            out += c;
        }
        if (i + 1 == pos)
            newPos = static_cast<int>(out.size());
    }
    input = out;
    pos = std::min(newPos, static_cast<int>(out.size()));
    return Acceptable;
}

QString singleLine(QString text)
{
    int pos = 0;
    SingleLineValidator().validate(text, pos);
    return text;
}

void keepSingleLine(QWidget* root)
{
    for (auto* box : root->findChildren<QLineEdit*>()) {
        if (!box->validator())
            box->setValidator(new SingleLineValidator(box));
    }
}

}  // namespace quillon::ui
