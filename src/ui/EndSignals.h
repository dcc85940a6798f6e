// SIGTERM, SIGHUP and SIGINT heard on the window's thread, as a Qt signal.
#pragma once

#include <QObject>

class QSocketNotifier;

// While it lives, the three signals that ask a program to end are caught:
// the handler only writes the signal's number into a pipe, which a socket
// notifier reads on this object's thread and says with Received. One at a
// time; the handlers it replaced are put back when it goes.
class TEndSignals final : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(QObject* parent = nullptr);
    ~TEndSignals() override;
    TEndSignals(const TEndSignals&) = delete;
    TEndSignals& operator=(const TEndSignals&) = delete;
    // Whether the pipe and the handlers were set up.
    bool Listening() const { return notifier != nullptr; }

signals:
    void Received(int signal);

private:
    void Read();

    int pipe[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
};
