#pragma once
// What the main window needs from the application around it: the notice box and the
// error box. The window never builds a box itself, so tests can plug in their own.

#include <exception>

class QString;

namespace dentaku {

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Shows the modal notice box and returns once the user has dismissed it.
  virtual void ShowNotice(const QString& text) = 0;
  // Reports a failure that ended a command (silently ignores the family's EAbort).
  virtual void ReportFailure(const std::exception& failure) = 0;
};

}  // namespace dentaku
