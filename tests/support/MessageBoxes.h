// Answers the program's message boxes without a person, recording what was asked.
#pragma once

#include <functional>
#include <vector>

#include <QList>
#include <QString>

#include "pento/Types.h"

namespace support {

struct TQuestion {
    QString text;
    QString caption;
    unsigned flags = 0;
};

// While it exists, every MessageBox is answered by it: with the next queued
// answer, else with Default; every InputBox with the next queued text and
// every ChoiceBox with the next queued choice, else as cancelled.
// Afterwards every box is answered Cancel.
class TMessageBoxes {
public:
    TMessageBoxes();
    ~TMessageBoxes();
    TMessageBoxes(const TMessageBoxes&) = delete;
    TMessageBoxes& operator=(const TMessageBoxes&) = delete;

    void Queue(int answer) { queued.push_back(answer); }
    void QueueText(const QString& text) { texts.push_back(text); }
    void QueueChoice(int choice) { choices.push_back(choice); }
    // The texts asked, in order.
    std::vector<QString> Texts() const;

    int Default = pento::IDCANCEL;
    QList<TQuestion> Asked;
    // Called for each box, before it is answered.
    std::function<void(const TQuestion&)> OnAsk;

private:
    std::vector<int> queued;
    std::vector<QString> texts;
    std::vector<int> choices;
};

}  // namespace support
