// Program entry: the application object, the main window and the message loop.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "main.h"
#include "pento/Memory.h"

namespace {

// Errors inside an event handler are shown and the game goes on.
class TApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ShowException(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowException("An unexpected error occurred.");
        }
        return false;
    }
};

void ShowOutOfMemory(const char* text, const char* caption, unsigned flags)
{
    MessageBox(QString::fromLatin1(text), QString::fromLatin1(caption), flags);
}

// Without a display Qt aborts with a message meant for developers.
bool HaveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HaveDisplay()) {
        std::fprintf(stderr, "fivora: no display to show the game on (DISPLAY is not set)\n");
        return 1;
    }
    TApplication app(argc, argv);
    QApplication::setApplicationName("Fivora");
    QApplication::setApplicationVersion("1.0");
    QApplication::setOrganizationName("Fivora");
    QApplication::setOrganizationDomain("fivora.github.io");
    // Dialogs without a parent take the application's icon.
    Q_INIT_RESOURCE(fivora);
    QApplication::setWindowIcon(QIcon(":/fivora.ico"));
    // The launcher's id, so the window manager groups the window with it.
    // After the icon: set before it, Qt 6.4 on X11 gives the window no icon.
    QGuiApplication::setDesktopFileName("io.github.fivora.Fivora");
    pento::OutOfMemoryMessage = ShowOutOfMemory;
    try {
        FormPento = TFormPento::CreateForm();
        FormPento->show();
        app.exec();
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        ShowException("Fivora could not start.");
        return 1;
    }
    delete FormPento;
    return 0;
}
