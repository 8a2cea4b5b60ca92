/*
 * Lays out the Fading Message window as a fixed-size form: editable font and colour boxes, a size
 * field and a multi-line message, with a framed "Select" box beside each colour. Nothing is
 * connected, so the controls take input but nothing reads it.
 */
#include "app/FadeMsg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillon::app {

namespace {

// A framed, centred label that only looks like a button; it reacts to nothing.
QLabel* selectLabel(QWidget* parent)
{
    auto* label = new QLabel(QObject::tr("Select"), parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(52);
    return label;
}

}  // namespace

FadeMsg::FadeMsg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FadeMsg"));
    setWindowTitle(tr("Fading Message"));
    // Keeps only the title and close button, and asks Windows for a fixed-size frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* font = new QComboBox(this);
    font->setObjectName(QStringLiteral("Combo1"));
    font->setEditable(true);
    auto* size = new QLineEdit(this);
    size->setObjectName(QStringLiteral("Text19"));
    auto* message = new QPlainTextEdit(this);
    message->setObjectName(QStringLiteral("Text1"));
    message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    message->setFixedHeight(80);
    auto* textColor = new QComboBox(this);
    textColor->setObjectName(QStringLiteral("Combo6"));
    textColor->setEditable(true);
    auto* backColor = new QComboBox(this);
    backColor->setObjectName(QStringLiteral("Combo4"));
    backColor->setEditable(true);

    // The field takes all the stretch in its row, and the Select box keeps its minimum width of
    // 52.
    auto withSelect = [this](QWidget* field) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(selectLabel(this));
        return row;
    };

    auto* form = new QFormLayout(this);
    form->addRow(tr("Font:"), font);
    form->addRow(tr("Font Size:"), size);
    form->addRow(tr("Message:"), message);
    form->addRow(tr("Text Color:"), withSelect(textColor));
    form->addRow(tr("Backgroud Color:"), withSelect(backColor));
    // The window is locked to the form's size hint, so the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quillon::app
