#include "shell/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#endif

namespace dentaku {

#ifndef _WIN32
namespace {

// The pipe's end that the handler writes to; lock-free, so reading it is
// async-signal-safe.
std::atomic<int> g_wakeUpEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnTerminationSignal(int) {
  const int saved = errno;  // the interrupted code may be about to read it
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(g_wakeUpEnd.load(), &byte, 1);
  errno = saved;
}

bool MakeNonBlockingAndPrivate(int fd) {
  return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0 &&
         fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// The self-pipe, made and the handlers installed once per process; returns the end the
// event loop watches, or -1 when there is no pipe (signals then keep their defaults).
int WatchedEnd() {
  static const int watched = [] {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    if (!MakeNonBlockingAndPrivate(ends[0]) || !MakeNonBlockingAndPrivate(ends[1])) {
      close(ends[0]);
      close(ends[1]);
      return -1;
    }
    g_wakeUpEnd.store(ends[1]);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
    return ends[0];
  }();
  return watched;
}

}  // namespace
#endif

TerminationSignals::TerminationSignals() {
#ifndef _WIN32
  const int watched = WatchedEnd();
  if (watched < 0) return;
  auto* notifier = new QSocketNotifier(watched, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this, watched] {
    char drained[64];
    while (read(watched, drained, sizeof drained) > 0) {
    }
    EndTheRun();
  });
#endif
}

void TerminationSignals::EndTheRun() {
  // 1. Close the boxes: each returns to the code that opened it, as a dismissed box does.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible()) box->reject();
  // 2. End every event loop of the run; one that opens after this returns at once.
  QCoreApplication::exit(0);
}

}  // namespace dentaku
