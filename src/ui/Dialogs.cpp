// Message boxes over QMessageBox.
#include "ui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "pento/Memory.h"
#include "store/Keeper.h"
#include "ui/TableBuilder.h"
#include "ui/Texts.h"

namespace {

TAnswerer& Answerer()
{
    static TAnswerer answerer;
    return answerer;
}

void ShowOutOfMemory(const char*, const char*, unsigned flags)
{
    // In the player's language.
    MessageBox(OutOfMemoryBoxText(), OutOfMemoryBoxCaption(), flags);
    // The process exits next, from the middle of a model operation: no
    // build and no writer may still run while its objects go. What the
    // keeper was given before gets a short chance to be written; the game's
    // own close is not run on a model that failed.
    TTableBuilder::CancelAll();
    store::TKeeper::EndAll(store::TKeeper::ExitChance);
}

TInputAnswerer& InputAnswerer()
{
    static TInputAnswerer answerer;
    return answerer;
}

TChoiceAnswerer& ChoiceAnswerer()
{
    static TChoiceAnswerer answerer;
    return answerer;
}

}  // namespace

void SetInputAnswerer(TInputAnswerer answerer)
{
    InputAnswerer() = std::move(answerer);
}

void SetChoiceAnswerer(TChoiceAnswerer answerer)
{
    ChoiceAnswerer() = std::move(answerer);
}

std::optional<QString> InputBox(const QString& caption, const QString& label, const QString& text)
{
    if (InputAnswerer())
        return InputAnswerer()(caption, label);
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

std::optional<int> ChoiceBox(const QString& caption, const QString& label, const QStringList& options, int current)
{
    if (ChoiceAnswerer())
        return ChoiceAnswerer()(caption, options);
    bool ok = false;
    const QString answer = QInputDialog::getItem(QApplication::activeWindow(), caption, label, options, current, false, &ok);
    const qsizetype index = options.indexOf(answer);
    return ok && index >= 0 ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

void SetMessageBoxAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    if (Answerer())
        return Answerer()(text, caption, flags);
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    if (flags & pento::MB_ICONERROR)
        box.setIcon(QMessageBox::Critical);
    else if (flags & pento::MB_ICONQUESTION)
        box.setIcon(QMessageBox::Question);
    box.setStandardButtons((flags & pento::MB_OKCANCEL) ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? pento::IDOK : pento::IDCANCEL;
}

void ShowException(const QString& message)
{
    MessageBox(message, QApplication::applicationName(), pento::MB_OK | pento::MB_ICONERROR);
}

void InstallOutOfMemoryMessage()
{
    pento::OutOfMemoryMessage = ShowOutOfMemory;
}
