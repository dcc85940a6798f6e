// The shape every window test class shares: a fresh window for each test
// function, and message boxes answered without a person.
#pragma once

#include <memory>

#include <QObject>

#include "support/MessageBoxes.h"

class TFormPento;

namespace support {

// Qt Test runs the init and cleanup slots of a base class for each test
// function of the class derived from it.
class TFormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TMessageBoxes> answers;
    TFormPento* form = nullptr;

private slots:
    void init();
    void cleanup();
};

}  // namespace support
