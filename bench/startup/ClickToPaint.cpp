// click-to-paint: clicks a point of a window, as a user would (XTEST), and
// reports how long it took until a watched rectangle of that window showed
// something else than before the click.
//
// Usage: click-to-paint WINDOW CX CY X Y WIDTH HEIGHT
//   WINDOW       the window id (decimal or 0x hex)
//   CX CY        the click, in the window's coordinates
//   X Y W H      the rectangle to watch, in the window's coordinates
// Prints "click_to_paint_ms=..." and exits 0, or 1 when nothing changed
// within 5 s. Like first-frame-watch it sleeps until the X server reports
// damage to the window (XDamage) and compares the rectangle only then.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <vector>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::vector<unsigned long> Pixels(Display* display, Window window, int x, int y, int width, int height)
{
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(XGetPixel(image, column, row) & 0xffffff);
    XDestroyImage(image);
    return pixels;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fputs("usage: click-to-paint WINDOW CX CY X Y WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    int values[6];
    for (int i = 0; i < 6; ++i)
        values[i] = std::atoi(argv[2 + i]);
    const auto [clickX, clickY, x, y, width, height] = values;

    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fputs("click-to-paint: no display with the DAMAGE and XTEST extensions\n", stderr);
        return 2;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), clickX, clickY, &rootX, &rootY,
                          &child);
    const std::vector<unsigned long> before = Pixels(display, window, x, y, width, height);
    if (before.empty()) {
        std::fputs("click-to-paint: cannot read the window\n", stderr);
        return 2;
    }
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    // Damage from before the click (the pointer's arrival) does not count.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    XDamageSubtract(display, damage, None, None);

    const double start = NowMs();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    while (NowMs() - start < 5000) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify)
            continue;
        XDamageSubtract(display, damage, None, None);
        if (Pixels(display, window, x, y, width, height) != before) {
            std::printf("click_to_paint_ms=%.2f\n", NowMs() - start);
            return 0;
        }
    }
    std::fputs("click-to-paint: the rectangle did not change within 5 s\n", stderr);
    return 1;
}
