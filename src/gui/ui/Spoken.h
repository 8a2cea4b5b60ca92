// Names for screen readers taken from the captions the user sees.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace quillon::ui {

// A caption as read aloud: no access-key mark, no closing colon.
inline QString spokenCaption(QString caption)
{
    static const QRegularExpression accessMark(QStringLiteral("&(.)"));
    caption.replace(accessMark, QStringLiteral("\\1"));
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// Lists, sliders and fields a label cannot name through its buddy alone
// (not its sibling, or a kind Qt reads no buddy for) get the caption as name.
inline void nameAfterCaption(QWidget* field, const QString& caption)
{
    field->setAccessibleName(spokenCaption(caption));
}

}  // namespace quillon::ui
