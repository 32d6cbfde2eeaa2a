/*
 * Shows the program's notices and failures as modal message boxes under the shell's title; a
 * failure's text is its message, given a final full stop and shortened where long, beside the stop
 * icon.
 */
#include "shell/desktop_shell.h"

#include <string_view>

#include "calculator/failures.h"
#include "shell/error_text.h"
#include "shell/message_dialog.h"

namespace dentaku {

namespace {

// The family's own message is kept whole, even past an embedded NUL byte.
std::string_view MessageOf(const std::exception& failure) {
  if (const auto* own = dynamic_cast<const Exception*>(&failure)) return own->Message();
  return failure.what();
}

}  // namespace

void DesktopShell::ShowNotice(const QString& text) {
  MessageDialog::Run(kNoticeBoxName, title_, text, MessageDialog::Icon::None,
                     MessageDialog::OkText::Literal);
}

void DesktopShell::ReportFailure(const std::exception& failure) {
  // An EAbort, or anything derived from it, shows no box and returns at once.
  if (dynamic_cast<const EAbort*>(&failure)) return;
  MessageDialog::Run(kErrorBoxName, title_, ErrorBoxText(MessageOf(failure)),
                     MessageDialog::Icon::Stop, MessageDialog::OkText::Translated);
}

}  // namespace dentaku
