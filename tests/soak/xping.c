/* Asks an X window whether its program still answers: sends it the window
 * manager's _NET_WM_PING and waits for the program's reply, which it sends
 * to the root window. Only the program's own event loop answers, so a hung
 * program stays silent while the X server goes on answering for it.
 *
 *   xping WINDOW TIMEOUT_MS
 *
 * Prints the round trip in milliseconds and exits 0 when answered in time;
 * exits 1 when not, 2 when the window does not take pings or is gone. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int gone;

static int quiet(Display *d, XErrorEvent *e)
{
    (void)d;
    if (e->error_code == BadWindow) gone = 1;
    return 0;
}

static long long nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: xping WINDOW TIMEOUT_MS\n");
        return 2;
    }
    const Window target = (Window)strtoul(argv[1], NULL, 0);
    const long long timeout = atoll(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xping: no display\n");
        return 2;
    }
    XSetErrorHandler(quiet);
    const Window root = DefaultRootWindow(d);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);

    /* Only a window that lists the ping among its protocols answers it. */
    Atom *list = NULL;
    int count = 0, takesPing = 0;
    if (XGetWMProtocols(d, target, &list, &count)) {
        for (int i = 0; i < count; ++i) takesPing |= list[i] == ping;
        XFree(list);
    }
    XSync(d, False);
    if (gone || !takesPing) {
        printf("window 0x%lx %s\n", target, gone ? "is gone" : "takes no ping");
        return 2;
    }

    /* The reply goes to the root window for the window manager; a client
     * that listens for structure changes there hears it too (Qt sends it
     * for the root's own structure, others for its children's). */
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);
    const Time stamp = (Time)(nowMs() & 0x7fffffff);
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)ping;
    e.xclient.data.l[1] = (long)stamp;
    e.xclient.data.l[2] = (long)target;
    const long long sent = nowMs();
    XSendEvent(d, target, False, NoEventMask, &e);
    XFlush(d);

    struct pollfd fd = {ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        while (XPending(d)) {
            XEvent r;
            XNextEvent(d, &r);
            if (r.type == ClientMessage && r.xclient.message_type == protocols && (Atom)r.xclient.data.l[0] == ping
                && (Window)r.xclient.data.l[2] == target && (Time)r.xclient.data.l[1] == stamp) {
                printf("%lld\n", nowMs() - sent);
                return 0;
            }
        }
        const long long left = sent + timeout - nowMs();
        if (left <= 0) break;
        poll(&fd, 1, (int)left);
    }
    printf("no answer in %lld ms\n", timeout);
    return 1;
}
