// The tiling tables built off the window's thread.
#include "ui/TableBuilder.h"

#include <algorithm>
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
    if (busy || cancel)
        return nullptr;
    if (worker.joinable())
        worker.join();
    // The board's geometry (under a millisecond) is made here, so that the
    // worker allocates nothing of the model's and can never be the thread
    // that runs out of memory.
    solve::Geometry(size);
    busy = true;
    worker = std::thread([this, size] {
        solve::BuildTable(size, &cancel);
        busy = false;
        // Queued: the window hears of it between two of its own events.
        QMetaObject::invokeMethod(this, [this] { emit Ready(); }, Qt::QueuedConnection);
    });
    return nullptr;
}

void TTableBuilder::Cancel()
{
    cancel = true;
    if (worker.joinable())
        worker.join();
}
