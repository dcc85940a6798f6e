// Running out of memory in the real window, with the program's own
// out-of-memory hook: one message box, then exit status -1, nothing on stderr.
// The program's threads meet none of it freed under them, on a busy machine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include <QAction>
#include <QApplication>

#include "pento/Memory.h"
#include "support/Allocations.h"
#include "support/MessageBoxes.h"
#include "support/QtEnvironment.h"
#include "ui/Dialogs.h"
#include "ui/main.h"

namespace {

// The child dies inside the box's caller, so every box goes to a file the
// test reads afterwards: "text|caption|flags" per line. The child ends
// through exit(), so the answerer is never destroyed.
void RecordBoxesIn(const std::string& path)
{
    auto* boxes = new support::TMessageBoxes;
    boxes->Default = pento::IDOK;
    boxes->OnAsk = [path](const support::TQuestion& q) {
        if (std::FILE* f = std::fopen(path.c_str(), "a")) {
            std::fprintf(f, "%s|%s|%u\n", qPrintable(q.text), qPrintable(q.caption), q.flags);
            std::fclose(f);
        }
    };
    InstallOutOfMemoryMessage();
    // The offscreen platform says so whenever a shown window's size limits
    // are set; the program has no part in that line.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != "This plugin does not support propagateSizeHints()")
                previous(type, context, message);
        });
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The death-test child runs the test body again from the start, so the file
// is named by the parent's process id, which the child inherits.
std::string BoxFile(const char* name)
{
    if (!std::getenv("FIVORA_OOM_RUN"))
        setenv("FIVORA_OOM_RUN", std::to_string(getpid()).c_str(), 1);
    const std::string path = testing::TempDir() + "fivora_oom_" + name + "_" + std::getenv("FIVORA_OOM_RUN");
    std::remove(path.c_str());
    return path;
}

// Model allocations of the window's start-up: the board first, then the pieces.
struct TStartupCounts {
    int board = 0;
    int total = 0;
};

TStartupCounts CountStartup()
{
    TStartupCounts counts;
    TFormPento* form = nullptr;
    counts.total = support::CountAllocations([&form] { form = TFormPento::CreateForm(); });
    form->Game.FreeBoard();
    counts.board = support::CountAllocations([form] { form->Game.AllocBoard(); });
    delete form;
    return counts;
}

const std::string OutOfMemoryBox = "Could not allocate.|Insuffisant Memory|" + std::to_string(pento::MB_ICONERROR) + "\n";

TEST(AllocationFailureDeathTest, WindowStartUpReportsAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TStartupCounts counts = CountStartup();
    // The 5 x 12 board: its row table and five rows; the pieces: two tables
    // and two rows per orientation each.
    ASSERT_EQ(counts.board, 6);
    ASSERT_GT(counts.total, counts.board + 2 * 12);

    const struct {
        const char* name;
        int failing;
    } cases[] = {
        {"board_row_table", 0},
        {"board_last_row", counts.board - 1},
        {"first_piece_orientation_table", counts.board},
        {"last_piece_last_orientation", counts.total - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string boxes = BoxFile(c.name);
        EXPECT_EXIT(
            {
                RecordBoxesIn(boxes);
                support::FailAllocation(c.failing);
                TFormPento::CreateForm()->show();
            },
            testing::ExitedWithCode(255), "^$");
        EXPECT_EQ(ReadFile(boxes), OutOfMemoryBox);
        std::remove(boxes.c_str());
    }
}

TEST(AllocationFailureDeathTest, GridChangeReportsAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string boxes = BoxFile("grid");
    EXPECT_EXIT(
        {
            RecordBoxesIn(boxes);
            TFormPento* form = TFormPento::CreateForm();
            form->show();
            support::FailAllocation(0);
            form->Menu->N4x151->trigger();
        },
        testing::ExitedWithCode(255), "^$");
    EXPECT_EQ(ReadFile(boxes), "Change grid ?|Configuration|" +
                                   std::to_string(pento::MB_OKCANCEL | pento::MB_ICONQUESTION) + "\n" + OutOfMemoryBox);
    std::remove(boxes.c_str());
}

// Each exit path many times: a thread that reads what the exit frees shows
// only now and then, and AddressSanitizer then writes on stderr. Each round
// ends the process a little later after the keeper's writer started, so
// that some round ends it while the writer opens its file, however fast
// the machine is at the moment.
constexpr int ExitRounds = 16;
constexpr std::chrono::milliseconds ExitStep{3};

TEST(AllocationFailureDeathTest, ExitsRaceNoThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < ExitRounds; ++round) {
        SCOPED_TRACE(round);
        const std::string boxes = BoxFile("race");
        // The board of a new grid fails just after the window's start.
        EXPECT_EXIT(
            {
                RecordBoxesIn(boxes);
                TFormPento* form = TFormPento::CreateForm();
                std::this_thread::sleep_for(round * ExitStep);
                support::FailAllocation(0);
                form->Menu->N4x151->trigger();
            },
            testing::ExitedWithCode(255), "^$");
        // The player's quit, and the program's end after it.
        EXPECT_EXIT(
            {
                RecordBoxesIn(boxes);
                TFormPento* form = TFormPento::CreateForm();
                form->Menu->N4x151->trigger();
                std::this_thread::sleep_for(round * ExitStep);
                form->close();
                delete form;
                std::exit(0);
            },
            testing::ExitedWithCode(0), "^$");
        std::remove(boxes.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new support::TQtEnvironment("fuzz_oom_tests"));
    return RUN_ALL_TESTS();
}
