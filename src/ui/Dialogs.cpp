// Message boxes over QMessageBox.
#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "pento/Memory.h"
#include "ui/TableBuilder.h"

namespace {

TAnswerer& Answerer()
{
    static TAnswerer answerer;
    return answerer;
}

void ShowOutOfMemory(const char* text, const char* caption, unsigned flags)
{
    MessageBox(QString::fromLatin1(text), QString::fromLatin1(caption), flags);
    // The process exits next: no build may still be running then.
    TTableBuilder::CancelAll();
}

}  // namespace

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
