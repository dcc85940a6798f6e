// A QApplication for the whole run of a GoogleTest program that drives widgets.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Dialogs.h"

namespace support {

class TQtEnvironment : public testing::Environment {
public:
    explicit TQtEnvironment(const char* programName) : name(programName) {}
    void SetUp() override
    {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
        app = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(nullptr);
        delete app;
    }

private:
    const char* name;
    QApplication* app = nullptr;
};

}  // namespace support
