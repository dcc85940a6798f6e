// A fresh, shown window around every window test function.
#include "support/FormTest.h"

#include <QtTest>

#include "support/FormDriver.h"

namespace support {

void TFormTest::init()
{
    answers = std::make_unique<TMessageBoxes>();
    form = ShowForm();
    QVERIFY(form);
}

void TFormTest::cleanup()
{
    delete form;
    form = nullptr;
    answers.reset();
}

}  // namespace support
