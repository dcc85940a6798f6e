// Program entry: the application object, the main window and the message loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <xcb/xcb.h>

#include "ui/Dialogs.h"
#include "ui/EndSignals.h"
#include "ui/Settings.h"
#include "ui/Texts.h"
#include "ui/Version.h"
#include "ui/main.h"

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
            ShowException(UnexpectedErrorText());
        }
        return false;
    }
};

bool Set(const char* value)
{
    return value && *value;
}

// The value of Qt's option -name (or --name) on the command line, given as
// "-name value" or "-name=value"; null when it is not there.
const char* QtOption(int argc, char** argv, const char* name)
{
    const std::string single = std::string("-") + name, dashed = "-" + single;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == single || arg == dashed) && i + 1 < argc)
            return argv[i + 1];
        for (const std::string& option : {single + "=", dashed + "="})
            if (arg.rfind(option, 0) == 0)
                return argv[i] + option.size();
    }
    return nullptr;
}

// xcb_connect hands back a connection object even when it fails, and it
// must be freed all the same.
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// A server that resets as the connection opens refuses or drops it for a
// moment (Xvfb's reset takes a tenth of a second), so a refusal is tried
// again before the display counts as one that does not answer.
XcbConnection ConnectX(const char* display)
{
    constexpr int attempts = 4;
    for (int attempt = 1;; ++attempt) {
        XcbConnection connection(xcb_connect(display, nullptr));
        if (xcb_connection_has_error(connection.get()) != XCB_CONN_ERROR || attempt == attempts)
            return connection;
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    }
}

// What the display check found: the problem to tell the player (empty when
// there is none) and the X connection it opened, if any. The connection is
// kept until Qt has its own: an X server that resets when its last client
// leaves (Xvfb's default) drops a connection that opens as it resets.
struct DisplayCheck {
    std::string problem;
    XcbConnection connection;
};

// Qt aborts with a message meant for developers when it finds no display:
// tell the player what is wrong instead.
DisplayCheck CheckDisplay(int argc, char** argv)
{
    const char* option = QtOption(argc, argv, "platform");
    const char* platform = option ? option : std::getenv("QT_QPA_PLATFORM");
    const char* displayOption = QtOption(argc, argv, "display");
    const char* x = displayOption ? displayOption : std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (Set(platform) && std::strncmp(platform, "xcb", 3) != 0)
        return {};
    if (!Set(x)) {
        if (!Set(platform) && Set(wayland))
            return {};
        return {"no display to show the game on (DISPLAY is not set)", nullptr};
    }
    // Qt would choose the Wayland display itself.
    if (!Set(platform) && Set(wayland))
        return {};
    XcbConnection connection = ConnectX(x);
    if (xcb_connection_has_error(connection.get()) != 0)
        return {std::string("cannot open display ") + x, nullptr};
    return {{}, std::move(connection)};
}

}  // namespace

int main(int argc, char** argv)
{
    DisplayCheck display = CheckDisplay(argc, argv);
    if (!display.problem.empty()) {
        std::fprintf(stderr, "fivora: %s\n", display.problem.c_str());
        return 1;
    }
    TApplication app(argc, argv);
    // Qt's own connection is open now.
    display.connection.reset();
    // Qt has taken its own options out of the command line; ours are left.
    const QStringList args = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString folder;
        if (args[i] == "--data-dir")
            folder = i + 1 < args.size() ? args[++i] : QString();
        else if (args[i].startsWith("--data-dir="))
            folder = args[i].mid(static_cast<qsizetype>(std::strlen("--data-dir=")));
        else {
            std::fprintf(stderr, "fivora: unknown option '%s' (usage: fivora [--data-dir FOLDER])\n", qPrintable(args[i]));
            return 2;
        }
        if (folder.isEmpty()) {
            std::fprintf(stderr, "fivora: --data-dir needs a folder\n");
            return 2;
        }
        SetDataFolder(folder);
    }
    QApplication::setApplicationName("Fivora");
    QApplication::setApplicationVersion(FivoraVersion);
    QApplication::setOrganizationName("Fivora");
    QApplication::setOrganizationDomain("fivora.github.io");
    // Dialogs without a parent take the application's icon.
    QApplication::setWindowIcon(QIcon(":/fivora.ico"));
    // The launcher's id, so the window manager groups the window with it.
    // After the icon: set before it, Qt 6.4 on X11 gives the window no icon.
    QGuiApplication::setDesktopFileName(FivoraAppId);
    InstallOutOfMemoryMessage();
    // Heard from now on; said once the window is there.
    TEndSignals ends;
    try {
        FormPento = TFormPento::CreateForm();
        // A signal to end closes the window without questions; a session
        // manager's request only has the game kept, since it may be a
        // checkpoint and not a logout.
        QObject::connect(&ends, &TEndSignals::Received, FormPento, &TFormPento::EndSession);
#if QT_CONFIG(sessionmanager)
        QObject::connect(&app, &QGuiApplication::commitDataRequest, FormPento, &TFormPento::CommitData);
#endif
        FormPento->show();
        app.exec();
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        ShowException(CannotStartText());
        return 1;
    }
    delete FormPento;
    return 0;
}
