// Times a window's answers to the X server for the paste benchmark. The window's
// program answers a _NET_WM_PING from its GUI thread, so a round trip measures how long
// that thread keeps the user waiting.
//   paste_probe ping <window> <count> <pause ms> <at most s>   one round trip a line, in ms
//   paste_probe settle <window> -- <command...>   ms from starting the command until the
//                                                window answers two pings in a row
//   paste_probe appears <name> -- <command...>   ms from starting the command until a
//                                                viewable window of that name exists

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the command to its end (xdotool sends its input and exits).
void Run(char** command) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// A connection to the display that pings windows and looks for them by name; it sends
// no input of its own.
class Probe {
 public:
  Probe() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
      std::fprintf(stderr, "paste_probe: cannot open the display\n");
      std::exit(2);
    }
    root_ = DefaultRootWindow(display_);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    ping_ = XInternAtom(display_, "_NET_WM_PING", False);
    // Where the answer goes: Qt sends it to the root for structure notices.
    XSelectInput(display_, root_, StructureNotifyMask | SubstructureNotifyMask);
  }
  ~Probe() { XCloseDisplay(display_); }

  // One ping to the window and its answer, in ms.
  double Ping(Window window) {
    const long stamp = ++stamp_;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = protocols_;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(ping_);
    request.xclient.data.l[1] = stamp;
    request.xclient.data.l[2] = static_cast<long>(window);
    const Clock::time_point sent = Clock::now();
    XSendEvent(display_, window, False, NoEventMask, &request);
    XFlush(display_);
    for (XEvent answer;;) {
      XNextEvent(display_, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols_ &&
          static_cast<Atom>(answer.xclient.data.l[0]) == ping_ && answer.xclient.data.l[1] == stamp)
        return MillisecondsSince(sent);
    }
  }

  bool Viewable(const char* name) { return Find(root_, name); }

 private:
  bool Find(Window window, const char* name) {
    XWindowAttributes attributes;
    char* title = nullptr;
    if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable &&
        XFetchName(display_, window, &title) && title) {
      const bool match = std::strcmp(title, name) == 0;
      XFree(title);
      if (match) return true;
    }
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) found = Find(children[i], name);
    if (children) XFree(children);
    return found;
  }

  Display* display_;
  Window root_;
  Atom protocols_, ping_;
  long stamp_ = 0;
};

int Usage() {
  std::fprintf(stderr,
               "usage: paste_probe ping <window> <count> <pause ms> <at most s>\n"
               "       paste_probe settle <window> -- <command...>\n"
               "       paste_probe appears <name> -- <command...>\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  Probe probe;
  if (mode == "ping" && argc == 6) {
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int count = std::atoi(argv[3]);
    const auto pause = std::chrono::milliseconds(std::atoi(argv[4]));
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count && MillisecondsSince(start) < 1000.0 * std::atof(argv[5]); ++i) {
      std::printf("%.1f\n", probe.Ping(window));
      std::fflush(stdout);
      std::this_thread::sleep_for(pause);
    }
    return 0;
  }
  if (argc < 5 || std::strcmp(argv[3], "--") != 0) return Usage();
  const Clock::time_point start = Clock::now();
  Run(argv + 4);
  if (mode == "settle") {
    // The first answer may leave before the program takes the input queued ahead of it;
    // the second cannot.
    const Window window = std::strtoul(argv[2], nullptr, 0);
    probe.Ping(window);
    probe.Ping(window);
  } else if (mode == "appears") {
    while (!probe.Viewable(argv[2])) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } else {
    return Usage();
  }
  std::printf("%.0f\n", MillisecondsSince(start));
  return 0;
}
