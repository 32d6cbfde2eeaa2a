#pragma once
// The shell services of the running program: both boxes under the application title.
// It keeps no state beyond the title and never decides what is a failure.

#include <QString>

#include "window/shell_services.h"

namespace dentaku {

class DesktopShell : public ShellServices {
 public:
  explicit DesktopShell(QString title) : title_(std::move(title)) {}

  void ShowNotice(const QString& text) override;
  void ReportFailure(const std::exception& failure) override;

 private:
  QString title_;
};

}  // namespace dentaku
