/*
 * Forwards each shell request to the matching box, titled with the string given at construction.
 */
#include "desktop_shell.h"

#include "error_box.h"
#include "notice_box.h"

namespace dentaku {

void DesktopShell::ShowNotice(const QString& text) {
  ShowNoticeBox(title_, text);
}

void DesktopShell::ReportFailure(const std::exception& failure) {
  ShowErrorBox(title_, failure);
}

}  // namespace dentaku
