#pragma once
// Ends the run when the session ends or the user interrupts the program (SIGTERM,
// SIGHUP, SIGINT), as closing the main window does: every open box is closed and the
// event loop returns. The handler only wakes the event loop; everything else runs
// there. On Windows it does nothing: the session's end arrives there as a message.

#include <QObject>

namespace dentaku {

class TerminationSignals : public QObject {
 public:
  // The handlers stay installed for the rest of the process once the first object has
  // been made, so a signal during the program's own ending changes nothing; it is this
  // object's event loop that a signal ends.
  TerminationSignals();

 private:
  void EndTheRun();
};

}  // namespace dentaku
