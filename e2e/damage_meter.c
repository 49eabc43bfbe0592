// What the X server repaints on $DISPLAY: prints "ready", then one line
// "MS X Y W H" per damaged rectangle of the screen (MS: epoch milliseconds)
// until killed. e2e/measure.js uses it to tell how much of the window one
// changed value repaints.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <sys/time.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (!display) return 1;
  int event_base = 0;
  int error_base = 0;
  if (!XDamageQueryExtension(display, &event_base, &error_base)) return 2;
  // Raw rectangles: every drawing is reported, not only the first since the last reset.
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  setvbuf(stdout, NULL, _IOLBF, 0);
  printf("ready\n");
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != event_base + XDamageNotify) continue;
    const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
    struct timeval now;
    gettimeofday(&now, NULL);
    printf("%lld %d %d %d %d\n", (long long)now.tv_sec * 1000 + now.tv_usec / 1000, damage->area.x, damage->area.y,
           damage->area.width, damage->area.height);
  }
}
