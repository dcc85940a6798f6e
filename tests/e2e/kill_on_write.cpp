// Kills a process with SIGKILL a given time after it starts writing into a
// file, so that a kill lands inside a save and not only before or after
// one: no delay counted from a key hits a save of a fraction of a
// millisecond often enough.
//
// usage: e2e_kill_on_write PID FILE DELAY_US TIMEOUT_MS
// Watches FILE's folder (the file may be made anew meanwhile), prints "ready"
// once it watches, and kills PID DELAY_US microseconds after the first write
// into FILE, or after TIMEOUT_MS when none comes; it says which.
#include <sys/inotify.h>
#include <sys/types.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool Number(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end && end != text && !*end && value >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    long pid = 0, delay = 0, timeout = 0;
    if (argc != 5 || !Number(argv[1], pid) || !Number(argv[3], delay) || !Number(argv[4], timeout) ||
        pid < 1 || pid > INT_MAX || timeout < 1 || timeout > INT_MAX) {
        std::fprintf(stderr, "usage: %s PID FILE DELAY_US TIMEOUT_MS\n", argv[0]);
        return 2;
    }
    const std::string path = argv[2];
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const int watcher = inotify_init1(IN_CLOEXEC);
    if (watcher < 0 || inotify_add_watch(watcher, folder.c_str(), IN_MODIFY) < 0) {
        std::fprintf(stderr, "%s: cannot watch %s: %s\n", argv[0], folder.c_str(), std::strerror(errno));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    bool written = false;
    alignas(inotify_event) char buffer[4096];
    while (!written) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{watcher, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t got = read(watcher, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got && !written;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            written = event->len > 0 && name == event->name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (written && delay > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
    if (kill(static_cast<pid_t>(pid), SIGKILL) != 0) {
        std::fprintf(stderr, "%s: cannot kill %ld: %s\n", argv[0], pid, std::strerror(errno));
        return 1;
    }
    if (written)
        std::printf("killed %ld us after its first write\n", delay);
    else
        std::printf("killed after %ld ms without a write\n", timeout);
    return 0;
}
