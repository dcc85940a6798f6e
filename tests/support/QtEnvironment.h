// A QApplication for the whole run of a GoogleTest program that drives
// widgets, with a data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/Dialogs.h"
#include "ui/Settings.h"

namespace support {

class TQtEnvironment : public testing::Environment {
public:
    explicit TQtEnvironment(const char* programName) : name(programName) {}
    void SetUp() override
    {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
        app = new QApplication(argc, argv);
        // Nothing the run keeps goes near the player's own folders.
        data = std::make_unique<QTemporaryDir>();
        SetDataFolder(data->path());
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(nullptr);
        delete app;
    }

private:
    const char* name;
    QApplication* app = nullptr;
    std::unique_ptr<QTemporaryDir> data;
};

}  // namespace support
