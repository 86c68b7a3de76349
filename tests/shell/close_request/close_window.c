/* Asks every top-level window of the given name to close, as a window manager does when the
 * user clicks its close box (a WM_DELETE_WINDOW message). Exits 0 when it found one.
 *   close_window <window name> */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: close_window <window name>\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "close_window: no display\n");
    return 2;
  }
  Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  Window root, parent, *kids = NULL;
  unsigned int n = 0, found = 0;
  XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n);
  for (unsigned int i = 0; i < n; ++i) {
    char* name = NULL;
    if (!XFetchName(d, kids[i], &name) || !name) continue;
    if (strcmp(name, argv[1]) == 0) {
      XEvent e;
      memset(&e, 0, sizeof e);
      e.xclient.type = ClientMessage;
      e.xclient.window = kids[i];
      e.xclient.message_type = protocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = (long)del;
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, kids[i], False, NoEventMask, &e);
      ++found;
    }
    XFree(name);
  }
  if (kids) XFree(kids);
  XFlush(d);
  XCloseDisplay(d);
  return found ? 0 : 1;
}
