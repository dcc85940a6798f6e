// Builds the tiling table of a board in a thread of its own, so that the
// window never waits for the solver; says when a table is ready.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include <QObject>

#include "play/Ports.h"
#include "solve/Table.h"

class TTableBuilder final : public QObject, public play::TTables {
    Q_OBJECT
public:
    explicit TTableBuilder(QObject* parent = nullptr);
    // Stops a build under way and waits for its thread.
    ~TTableBuilder() override;
    TTableBuilder(const TTableBuilder&) = delete;
    TTableBuilder& operator=(const TTableBuilder&) = delete;

    // The table of the board when it is built; otherwise null, and the build
    // starts unless one is under way, or the last one ran out of memory
    // (until Retry()). Ready() follows each build. The table stays alive
    // while the pointer is held.
    std::shared_ptr<const solve::TTilingTable> Table(const pento::TBoard& board) override;
    // Whether the last build ran out of memory, or no thread could be made for it.
    bool OutOfMemory() const override { return failed; }
    // Lets the next Table() try again after a build that ran out of memory.
    void Retry() override { failed = false; }
    // Stops a build under way; nothing is built after it.
    void Cancel();
    // Stops the builds of every builder; also run when the process exits,
    // so that no build runs while the program's own objects go.
    static void CancelAll();

    // Test seam: when set and returning true, the next build runs out of memory.
    static bool (*BuildFault)();

signals:
    // A build has ended, on the thread the builder lives in.
    void Ready();

private:
    std::thread worker;
    // The last table built, held until the next build ends: the shared
    // tables keep only the last few boards, and this one must still be
    // there when the window asks for it after Ready(). Written by the
    // worker alone; each worker is joined before the next starts.
    std::shared_ptr<const solve::TTilingTable> built;
    std::atomic<bool> busy{false};
    std::atomic<bool> cancel{false};
    std::atomic<bool> failed{false};
};
