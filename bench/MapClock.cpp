// Times programs from their start to the moment the X server maps their
// window, and on to its first drawing, with their peak memory at each.
//
//   map_clock ROUNDS TITLE PROGRAM [TITLE PROGRAM ...]
//
// Each round starts every PROGRAM once, in the order given, so that a slow
// spell on a shared machine falls on all of them alike. The server tells us
// what happens, nothing polls: the clock stops at the MapNotify of the
// top-level window titled TITLE, and again at the first damage inside that
// window (its first frame). The peak resident memory is read from the kernel
// at the map and, the program killed, after the frame. One line a round: for
// each program, map ms, frame ms, map KiB, frame KiB.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct TShown {
    double mapMs = 0;
    double frameMs = 0;
    long mapKib = 0;
    long frameKib = 0;
};

std::string Title(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return title;
}

// The kernel's high-water mark of a running process's resident memory.
long PeakKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

// Waits for the next event, or gives up if the program has died meanwhile.
bool NextEvent(Display* display, pid_t child, XEvent& event) {
    while (XPending(display) == 0) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    XNextEvent(display, &event);
    return true;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Launch(Display* display, int damageNotify, const std::string& title, char* program,
            TShown& shown) {
    char* argv[] = {program, nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "map_clock: cannot start %s\n", program);
        return false;
    }
    Window shownWindow = None;
    XRectangle frame{};
    XEvent event;
    while (NextEvent(display, child, event)) {
        if (event.type == MapNotify && shownWindow == None) {
            const double mapped = Since(start);
            if (Title(display, event.xmap.window) != title) {
                continue;
            }
            shown.mapMs = mapped;
            shown.mapKib = PeakKib(child);
            shownWindow = event.xmap.window;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, shownWindow, &attributes);
            frame = {static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                     static_cast<unsigned short>(attributes.width),
                     static_cast<unsigned short>(attributes.height)};
        } else if (event.type == damageNotify && shownWindow != None) {
            // Damage on the root is in the root's coordinates.
            const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
            if (area.x >= frame.x + frame.width || frame.x >= area.x + area.width ||
                area.y >= frame.y + frame.height || frame.y >= area.y + area.height) {
                continue;
            }
            shown.frameMs = Since(start);
            kill(child, SIGKILL);
            rusage usage{};
            wait4(child, nullptr, 0, &usage);
            shown.frameKib = usage.ru_maxrss;
            return true;
        }
    }
    std::fprintf(stderr, "map_clock: %s ended before showing \"%s\"\n", program, title.c_str());
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s ROUNDS TITLE PROGRAM [TITLE PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvents = 0;
    int damageErrors = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "map_clock: no X server with the DAMAGE extension\n");
        return 1;
    }
    // A top-level window's map is reported to whoever listens on the root,
    // and drawing in any window to a damage object on the root.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    for (int round = 0; round < rounds; ++round) {
        for (int i = 2; i + 1 < argc; i += 2) {
            TShown shown;
            if (!Launch(display, damageEvents + XDamageNotify, argv[i], argv[i + 1], shown)) {
                return 1;
            }
            std::printf("%s%.3f %.3f %ld %ld", i == 2 ? "" : "  ", shown.mapMs, shown.frameMs,
                        shown.mapKib, shown.frameKib);
            // The server drops the killed client's windows, and the root
            // repaints, before the next start.
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
