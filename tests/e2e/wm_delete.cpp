// Asks a window to close the way a window manager does: a WM_PROTOCOLS
// client message carrying WM_DELETE_WINDOW. xdotool has no command for it.
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    // Base 0 takes the id in decimal or in hex: 31457287 and 0x1e00007 name the same window.
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    // An empty argument passes the *end test but parses as 0, so the zero test refuses it.
    if (!end || *end || window == 0) {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the server delivers the event to the client that created the window.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // Waits until the server has handled the request; an id of no existing window ends the program
    // through Xlib's default error handler, not through the test of sent.
    XSync(display, False);
    XCloseDisplay(display);
    if (!sent) {
        std::fprintf(stderr, "%s: the message could not be sent\n", argv[0]);
        return 1;
    }
    return 0;
}
