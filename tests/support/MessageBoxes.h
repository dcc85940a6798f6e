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
// answer, else with Default. Afterwards every box is answered Cancel.
class TMessageBoxes {
public:
    TMessageBoxes();
    ~TMessageBoxes();
    TMessageBoxes(const TMessageBoxes&) = delete;
    TMessageBoxes& operator=(const TMessageBoxes&) = delete;

    void Queue(int answer) { queued.push_back(answer); }
    // The texts asked, in order.
    std::vector<QString> Texts() const;

    int Default = pento::IDCANCEL;
    QList<TQuestion> Asked;
    // Called for each box, before it is answered.
    std::function<void(const TQuestion&)> OnAsk;

private:
    std::vector<int> queued;
};

}  // namespace support
