// Message boxes answered by the test instead of a person.
#include "support/MessageBoxes.h"

#include "ui/Dialogs.h"

namespace support {

TMessageBoxes::TMessageBoxes()
{
    SetMessageBoxAnswerer([this](const QString& text, const QString& caption, unsigned flags) {
        const TQuestion q{text, caption, flags};
        Asked.push_back(q);
        if (OnAsk)
            OnAsk(q);
        if (queued.empty())
            return Default;
        const int answer = queued.front();
        queued.erase(queued.begin());
        return answer;
    });
}

TMessageBoxes::~TMessageBoxes()
{
    SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDCANCEL; });
}

std::vector<QString> TMessageBoxes::Texts() const
{
    std::vector<QString> texts;
    for (const TQuestion& q : Asked)
        texts.push_back(q.text);
    return texts;
}

}  // namespace support
