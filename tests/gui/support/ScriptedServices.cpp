/*
 * Implements the scripted services. Each dialog call first records what was asked, then takes the
 * next answer from its own queue. An empty queue adds a line to `unexpected` and falls back to a
 * cancel: nullopt, Answer::Cancel or false. problems() reports those lines and any answer still
 * queued, so a test must queue exactly as many answers as its windows ask for. Calls that are not
 * dialogs only record or count.
 */
#include "ScriptedServices.h"

namespace quillon::test {

namespace {

// The next queued answer; a dialog nobody expected is recorded and cancelled.
template <typename T>
std::optional<T> take(std::deque<std::optional<T>>& queue, QStringList& unexpected, const QString& what)
{
    // Stays empty when the queue is empty, so an unexpected dialog returns nullopt just as a
    // queued cancel would; only `unexpected` tells the two apart.
    std::optional<T> value;
    if (queue.empty()) {
        unexpected << what;
    } else {
        // Moves the answer out before pop_front destroys its slot. A queued std::nullopt comes
        // back as a deliberate cancel and is not recorded as unexpected.
        value.swap(queue.front());
        queue.pop_front();
    }
    return value;
}

}  // namespace

QString ScriptedServices::problems() const
{
    QStringList list;
    if (!unexpected.isEmpty())
        list << QStringLiteral("unexpected dialogs: ") + unexpected.join(QStringLiteral(", "));
    // A leftover in any queue counts, for example two colours queued for a single pick.
    if (!openFiles_.empty() || !saveFiles_.empty() || !colors_.empty() || !fonts_.empty() || !answers_.empty())
        list << QStringLiteral("queued answers left unused");
    return list.join(QStringLiteral("; "));
}

// Assigning a fresh object clears queues, records, counters and the clipboard in one step.
void ScriptedServices::reset()
{
    *this = ScriptedServices();
}

void ScriptedServices::message(QWidget*, const QString& text)
{
    messages << text;
}

ui::Services::Answer ScriptedServices::askYesNoCancel(QWidget*, const QString& title, const QString& text)
{
    questions << title + QStringLiteral(": ") + text;
    if (answers_.empty()) {
        unexpected << QStringLiteral("question \"%1\"").arg(text);
        return Answer::Cancel;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool ScriptedServices::askYesNo(QWidget*, const QString& text)
{
    questions << text;
    if (answers_.empty()) {
        unexpected << QStringLiteral("question \"%1\"").arg(text);
        return false;
    }
    // askYesNo shares one answer queue with askYesNoCancel; both No and Cancel give false here.
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer == Answer::Yes;
}

void ScriptedServices::openInBrowser(const QString& path)
{
    browserPages << path;
}

std::optional<QString> ScriptedServices::openFile(QWidget*, const ui::FileRequest& request)
{
    fileRequests << request;
    return take(openFiles_, unexpected, QStringLiteral("open-file \"%1\"").arg(request.title));
}

std::optional<QString> ScriptedServices::saveFile(QWidget*, const ui::FileRequest& request)
{
    fileRequests << request;
    return take(saveFiles_, unexpected, QStringLiteral("save-file \"%1\"").arg(request.title));
}

std::optional<QColor> ScriptedServices::chooseColor(QWidget*, const QColor& initial)
{
    colorDialogStarts << initial;
    return take(colors_, unexpected, QStringLiteral("colour dialog"));
}

std::optional<ui::FontChoice> ScriptedServices::chooseFont(QWidget*)
{
    ++fontDialogs;
    return take(fonts_, unexpected, QStringLiteral("font dialog"));
}

void ScriptedServices::clearClipboard()
{
    clipboard.clear();
    ++clipboardClears;
}

void ScriptedServices::setClipboardText(const QString& text)
{
    clipboard = text;
}

QString ScriptedServices::clipboardText()
{
    return clipboard;
}

void ScriptedServices::showHelp(QWidget*, const QString& topic)
{
    helpTopics << topic;
}

void ScriptedServices::beep()
{
    ++beeps;
}

}  // namespace quillon::test
