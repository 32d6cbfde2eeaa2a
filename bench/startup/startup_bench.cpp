// Start-up cost of a program against a yardstick program: the time from spawning it to
// the mapping of its first top-level window, and its resident memory one second later.
// Runs alternate between the two; the medians and their ratios are printed. It needs an
// X display without a window manager (run.sh starts one) and measures nothing else.
//
//   startup_bench <runs> <program> <yardstick>

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double startMilliseconds;
  long residentKiB;
};

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Waits for the next top-level map that is no override-redirect popup.
bool WaitForMap(Display* display, Clock::time_point deadline) {
  const int fd = ConnectionNumber(display);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) return true;
    }
    pollfd ready{fd, POLLIN, 0};
    poll(&ready, 1, 50);
  }
  return false;
}

Sample RunOnce(Display* display, const char* program) {
  // 1. Listen before spawning, so the map cannot be missed.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  // 2. Spawn and wait for the window.
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    std::perror(program);
    std::exit(2);
  }
  const bool mapped = WaitForMap(display, start + std::chrono::seconds(20));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // 3. Resident memory once the program has settled.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long rss = ResidentKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  if (!mapped) {
    std::fprintf(stderr, "%s showed no window\n", program);
    std::exit(2);
  }
  return {ms, rss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <runs> <program> <yardstick>\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  std::vector<double> time[2];
  std::vector<long> rss[2];
  for (int run = 0; run < runs; ++run) {
    // Alternate which goes first, so neither always meets a warmer cache.
    for (int k = 0; k < 2; ++k) {
      const int which = (run + k) % 2;
      const Sample s = RunOnce(display, argv[2 + which]);
      time[which].push_back(s.startMilliseconds);
      rss[which].push_back(s.residentKiB);
    }
  }
  XCloseDisplay(display);
  const double t0 = Median(time[0]), t1 = Median(time[1]);
  const long r0 = Median(rss[0]), r1 = Median(rss[1]);
  std::printf("%-12s %12s %14s\n", "", "start (ms)", "resident (KiB)");
  std::printf("%-12s %12.1f %14ld\n", "program", t0, r0);
  std::printf("%-12s %12.1f %14ld\n", "yardstick", t1, r1);
  std::printf("%-12s %12.3f %14.3f\n", "ratio", t0 / t1, static_cast<double>(r0) / r1);
  return 0;
}
