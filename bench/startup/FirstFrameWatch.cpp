// first-frame-watch: starts a window program and reports how long it took
// from exec to the first frame it painted, and its peak memory.
//
// "Painted" means: the pixel at a given point of the program's top-level
// window has a given colour (the cyan of an entry field), so a background
// fill or a half-drawn frame does not count. The watcher does not poll: it
// sleeps until the X server reports damage to one of the program's windows
// (XDamage) and only then reads that pixel.
//
// Usage: first-frame-watch X Y RRGGBB program [args...]
// Prints one line: "first_frame_ms=... map_ms=... peak_kib=... cpu_ms=...
// page_faults=..."
// and exits 0, or 1 with a reason when the frame does not come within 10 s.
// cpu_ms is the program's user + system time, which a busy machine
// disturbs less than the wall-clock times; on a virtual machine page
// faults are dear, so their count is given too.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Windows come and go while a program starts; reading one that just went
// away is not an error here.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

bool PixelIs(Display* display, Window window, int x, int y, unsigned long rgb)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable
        || x >= attributes.width || y >= attributes.height)
        return false;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel == rgb;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: first-frame-watch X Y RRGGBB program [args...]\n", stderr);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("first-frame-watch: cannot open the display\n", stderr);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first-frame-watch: the X server lacks the DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    // New top-levels are created as children of the root, before any
    // window manager reparents them.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    // for programs that print their own timestamps since exec
    setenv("FIRST_FRAME_WATCH_EXEC_NS", std::to_string(static_cast<long long>(start * 1e6)).c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that a wrapper (strace, perf) and the
        // program both end with it.
        setpgid(0, 0);
        close(ConnectionNumber(display));
        execvp(argv[4], argv + 4);
        std::perror("first-frame-watch: exec");
        _exit(127);
    }

    std::map<Window, Damage> watched;
    double mapped = -1, painted = -1;
    while (painted < 0 && NowMs() - start < 10000) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fputs("first-frame-watch: the program exited before it painted\n", stderr);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root
            && !event.xcreatewindow.override_redirect) {
            const Window window = event.xcreatewindow.window;
            watched[window] = XDamageCreate(display, window, XDamageReportNonEmpty);
            XSelectInput(display, window, StructureNotifyMask);
        } else if (event.type == MapNotify && watched.count(event.xmap.window) && mapped < 0) {
            mapped = NowMs() - start;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, damage->damage, None, None);
            if (PixelIs(display, damage->drawable, x, y, rgb))
                painted = NowMs() - start;
        }
    }
    kill(-child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (painted < 0) {
        std::fputs("first-frame-watch: no frame with that colour within 10 s\n", stderr);
        return 1;
    }
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first_frame_ms=%.1f map_ms=%.1f peak_kib=%ld cpu_ms=%.1f page_faults=%ld\n", painted,
                mapped, usage.ru_maxrss, cpu, usage.ru_minflt + usage.ru_majflt);
    return 0;
}
