// The question of a quit while writes still wait: wait for them, or quit without them.
#pragma once

#include <QMessageBox>

class QPushButton;
class QTimer;

namespace store {
class TKeeper;
struct TPending;
}

// Says what waits and why, kept current while the keeper keeps trying, and
// closes by itself once nothing waits. Shown window-modal with open(); the
// answer comes with Answered. Escape and Return give Wait.
class TQuitWaitBox final : public QMessageBox {
    Q_OBJECT
public:
    enum class TAnswer {
        Wait,         // the player goes on playing
        Saved,        // nothing waits any more
        WithoutThem,  // the player quits without what waits
    };
    TQuitWaitBox(QWidget* owner, const store::TKeeper& keeper);

    QPushButton* WaitButton = nullptr;
    QPushButton* QuitButton = nullptr;
    // How often what waits is looked at again.
    static constexpr int PollMs = 100;

signals:
    void Answered(TQuitWaitBox::TAnswer answer);

private:
    // Closes the box when nothing waits; says what does otherwise.
    void Look();
    void Say(const store::TPending& waiting);

    const store::TKeeper& keeper;
    QTimer* poll = nullptr;
    bool saved = false;
};
