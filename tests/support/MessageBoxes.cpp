// Message boxes answered by the test instead of a person.
#include "support/MessageBoxes.h"

#include "ui/Dialogs.h"

namespace support {

// Installs answerers that record each question in Asked and take the reply from the front of a
// queue, so replies are used in the order they were queued. With its queue empty, a message box
// gets Default, and an input or a choice gets no value. The answerers hold a pointer to this
// object, so the destructor has to replace them.
TMessageBoxes::TMessageBoxes()
{
    SetMessageBoxAnswerer([this](const QString& text, const QString& caption, unsigned flags) {
        const TQuestion q{text, caption, flags};
        Asked.push_back(q);
        // Runs before the queue is looked at, so an answer queued by the hook already counts for
        // this question.
        if (OnAsk)
            OnAsk(q);
        if (queued.empty())
            return Default;
        const int answer = queued.front();
        queued.erase(queued.begin());
        return answer;
    });
    SetInputAnswerer([this](const QString& caption, const QString& label) -> std::optional<QString> {
        Asked.push_back({label, caption, 0});
        if (texts.empty())
            return std::nullopt;
        const QString text = texts.front();
        texts.erase(texts.begin());
        return text;
    });
    SetChoiceAnswerer([this](const QString& caption, const QStringList& options) -> std::optional<int> {
        Asked.push_back({options.join('|'), caption, 0});
        if (choices.empty())
            return std::nullopt;
        const int choice = choices.front();
        choices.erase(choices.begin());
        return choice;
    });
}

TMessageBoxes::~TMessageBoxes()
{
    SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDCANCEL; });
    SetInputAnswerer([](const QString&, const QString&) { return std::nullopt; });
    SetChoiceAnswerer([](const QString&, const QStringList&) { return std::nullopt; });
}

std::vector<QString> TMessageBoxes::Texts() const
{
    std::vector<QString> texts;
    for (const TQuestion& q : Asked)
        texts.push_back(q.text);
    return texts;
}

}  // namespace support
