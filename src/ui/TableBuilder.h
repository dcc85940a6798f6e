// Builds the tiling table of a board size in a thread of its own, so that the
// window never waits for the solver; says when a table is ready.
#pragma once

#include <atomic>
#include <thread>

#include <QObject>

#include "solve/Table.h"

class TTableBuilder final : public QObject {
    Q_OBJECT
public:
    explicit TTableBuilder(QObject* parent = nullptr);
    // Stops a build under way and waits for its thread.
    ~TTableBuilder() override;
    TTableBuilder(const TTableBuilder&) = delete;
    TTableBuilder& operator=(const TTableBuilder&) = delete;

    // The table of the size when it is built; otherwise null, and the build
    // starts unless one is under way (or one has failed for want of memory).
    // Ready() follows each build.
    const solve::TTilingTable* Table(solve::TBoardSize size);
    // Stops a build under way; nothing is built after it.
    void Cancel();
    // Stops the builds of every builder, before the process exits.
    static void CancelAll();

signals:
    // A build has ended, on the thread the builder lives in.
    void Ready();

private:
    std::thread worker;
    std::atomic<bool> busy{false};
    std::atomic<bool> cancel{false};
    // A build ran out of memory, or no thread could be made for it.
    std::atomic<bool> failed{false};
};
