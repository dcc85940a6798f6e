// The tiling tables built off the window's thread.
#include "ui/TableBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <vector>

bool (*TTableBuilder::BuildFault)() = nullptr;

namespace {

// Every builder alive; made and ended on the window's thread only.
std::vector<TTableBuilder*>& Builders()
{
    static std::vector<TTableBuilder*>* builders = new std::vector<TTableBuilder*>;
    return *builders;
}

}  // namespace

TTableBuilder::TTableBuilder(QObject* parent) : QObject(parent)
{
    // Qt ends the process with exit() when its display goes: a build must
    // not run on while the program's objects are torn down.
    static const bool atExit = std::atexit(CancelAll) == 0;
    (void)atExit;
    Builders().push_back(this);
}

TTableBuilder::~TTableBuilder()
{
    Cancel();
    std::erase(Builders(), this);
}

void TTableBuilder::CancelAll()
{
    for (TTableBuilder* builder : Builders())
        builder->Cancel();
}

std::shared_ptr<const solve::TTilingTable> TTableBuilder::Table(const pento::TBoard& board)
{
    // The table held here is found as well: the shared tables hand out any
    // table still held.
    if (auto table = solve::ReadyTable(board))
        return table;
    if (busy || cancel || failed)
        return nullptr;
    if (worker.joinable())
        worker.join();
    busy = true;
    try {
        worker = std::thread([this, board] {
            // Out of memory while building: no table, and no new attempt
            // until asked, which would fail the same way over and over.
            try {
                if (BuildFault && BuildFault())
                    throw std::bad_alloc();
                if (auto table = solve::BuildTable(board, &cancel))
                    built = std::move(table);
            } catch (const std::exception&) {
                failed = true;
            }
            busy = false;
            // Queued: the window hears of it between two of its own events.
            QMetaObject::invokeMethod(this, [this] { emit Ready(); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        busy = false;
        failed = true;
    }
    return nullptr;
}

void TTableBuilder::Cancel()
{
    cancel = true;
    if (worker.joinable())
        worker.join();
}
