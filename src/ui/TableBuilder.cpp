// The tiling tables built off the window's thread.
#include "ui/TableBuilder.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <vector>

namespace {

// Every builder alive; made and ended on the window's thread only.
std::vector<TTableBuilder*>& Builders()
{
    static std::vector<TTableBuilder*> builders;
    return builders;
}

}  // namespace

TTableBuilder::TTableBuilder(QObject* parent) : QObject(parent)
{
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

const solve::TTilingTable* TTableBuilder::Table(solve::TBoardSize size)
{
    if (const solve::TTilingTable* table = solve::ReadyTable(size))
        return table;
    if (busy || cancel || failed)
        return nullptr;
    if (worker.joinable())
        worker.join();
    // The board's geometry (under a millisecond) is made here, so that the
    // worker makes none of the model's pieces.
    solve::Geometry(size);
    busy = true;
    try {
        worker = std::thread([this, size] {
            // Out of memory while building: no table, and no new attempt that
            // would fail the same way over and over.
            try {
                solve::BuildTable(size, &cancel);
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
