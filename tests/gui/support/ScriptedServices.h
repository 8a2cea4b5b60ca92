// Services for window tests: every dialog answer is queued by the test,
// every message and request is recorded. A dialog nobody queued an answer
// for is recorded as unexpected and cancelled, so no test can hang on a
// real modal.
#pragma once

#include <QList>
#include <QStringList>
#include <deque>

#include "ui/Services.h"

namespace quillon::test {

class ScriptedServices : public ui::Services {
public:
    // Answers, used in order.
    void queueOpenFile(std::optional<QString> path) { openFiles_.push_back(std::move(path)); }
    void queueSaveFile(std::optional<QString> path) { saveFiles_.push_back(std::move(path)); }
    void queueColor(std::optional<QColor> color) { colors_.push_back(std::move(color)); }
    void queueFont(std::optional<ui::FontChoice> font) { fonts_.push_back(std::move(font)); }
    void queueAnswer(Answer answer) { answers_.push_back(answer); }

    // What the windows showed and asked.
    QStringList messages;
    QStringList questions;  // "title: text"
    QList<ui::FileRequest> fileRequests;
    QList<QColor> colorDialogStarts;  // the colour each colour dialog opened on
    QStringList helpTopics;
    QStringList browserPages;  // the pages handed to the browser
    int fontDialogs = 0;
    int beeps = 0;
    QStringList unexpected;

    // A stand-in clipboard; `cleared` counts clears.
    QString clipboard;
    int clipboardClears = 0;

    // Empty when every queued answer was used and nothing unexpected came.
    QString problems() const;
    void reset();

    void message(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> openFile(QWidget* parent, const ui::FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const ui::FileRequest& request) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<ui::FontChoice> chooseFont(QWidget* parent) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void showHelp(QWidget* parent, const QString& topic) override;
    void beep() override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    void openInBrowser(const QString& path) override;

private:
    std::deque<std::optional<QString>> openFiles_;
    std::deque<std::optional<QString>> saveFiles_;
    std::deque<std::optional<QColor>> colors_;
    std::deque<std::optional<ui::FontChoice>> fonts_;
    std::deque<Answer> answers_;
};

}  // namespace quillon::test
