// Moving texts between controls and the engine's records (UTF-8, CR LF).
#pragma once

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillon::ui {

inline std::string toStd(const QString& text)
{
    return text.toStdString();
}

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file name as the system spells it, for the engine's file functions.
inline std::filesystem::path pathOf(const QString& file)
{
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

inline std::string fieldText(const QLineEdit* field)
{
    return field->text().toStdString();
}

inline std::string fieldText(const QComboBox* box)
{
    return box->currentText().toStdString();
}

// Qt separates lines with "\n"; generated text wants CR LF.
inline std::string fieldText(const QPlainTextEdit* box)
{
    QString text = box->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

// Fills a combo box with a list and leaves nothing chosen, showing startText.
// An editable box keeps exactly what is typed: no completion that would turn
// "blue" into a list entry, no new entries on Enter.
template <typename List>
void fillCombo(QComboBox* box, const List& list, const QString& startText = {})
{
    if (box->isEditable()) {
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    for (const auto& entry : list)
        box->addItem(toQt(entry));
    box->setCurrentIndex(-1);
    box->setEditText(startText);
}

}  // namespace quillon::ui
