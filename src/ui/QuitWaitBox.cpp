// The box that holds a quit until what waits is written, or the player gives it up.
#include "ui/QuitWaitBox.h"

#include <QPushButton>
#include <QTimer>

#include "store/Keeper.h"
#include "ui/Texts.h"

// Asks whether to wait or quit while a timer polls the keeper for what is still unwritten. The
// constructor fills in the text at once, and each tick has Look either refresh it through Say or
// close the box. Both a click and that closing end in finished, where the one Answered is chosen.
// The keeper is only borrowed and must outlive the box, which deletes itself when closed.
TQuitWaitBox::TQuitWaitBox(QWidget* owner, const store::TKeeper& keeper) : QMessageBox(owner), keeper(keeper)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setIcon(QMessageBox::Warning);
    setWindowTitle(QuitCaption());
    setText(QuitWaitText());
    WaitButton = addButton(WaitButtonText(), QMessageBox::RejectRole);
    QuitButton = addButton(QuitWithoutButtonText(), QMessageBox::DestructiveRole);
    // Only a deliberate choice loses anything.
    setDefaultButton(WaitButton);
    setEscapeButton(WaitButton);
    connect(this, &QMessageBox::finished, this, [this] {
        emit Answered(saved ? TAnswer::Saved : clickedButton() == QuitButton ? TAnswer::WithoutThem : TAnswer::Wait);
    });
    poll = new QTimer(this);
    poll->setInterval(PollMs);
    connect(poll, &QTimer::timeout, this, [this] { Look(); });
    poll->start();
    Say(keeper.Pending());
}

void TQuitWaitBox::Look()
{
    if (saved)
        return;
    const store::TPending waiting = keeper.Pending();
    if (waiting.Empty()) {
        // Set before done(), which emits finished: the handler there tells Saved from a click by
        // this flag.
        saved = true;
        poll->stop();
        done(QDialog::Accepted);
        return;
    }
    Say(waiting);
}

void TQuitWaitBox::Say(const store::TPending& waiting)
{
    const QString said = NotSavedYetText(waiting.Finds, waiting.Challenges, waiting.Preferences, waiting.Game) + '\n' +
                         WaitReasonText(keeper.Why());
    // Polled ten times a second, the text is set only when it differs, so an unchanged box is not
    // laid out again.
    if (informativeText() != said)
        setInformativeText(said);
}
