#pragma once
// The shell services of the running program: a failure reported in the error box, the
// notice in the notice box, both under the application title. It keeps nothing but the
// title and never decides what is a failure.

#include <QString>
#include <exception>

#include "window/shell_services.h"

namespace dentaku {

// Object names by which tests find the two boxes.
inline constexpr char kErrorBoxName[] = "ErrorBox";
inline constexpr char kNoticeBoxName[] = "NoticeBox";

class DesktopShell : public ShellServices {
 public:
  explicit DesktopShell(QString title) : title_(std::move(title)) {}

  // The notice box: the text as it stands, no icon and one "OK" button; returns once it
  // has been dismissed, whichever way.
  void ShowNotice(const QString& text) override;
  // The error box: the failure's message with the stop icon and one OK button; returns
  // once it has been dismissed. EAbort shows nothing.
  void ReportFailure(const std::exception& failure) override;

 private:
  QString title_;
};

}  // namespace dentaku
