#include "error_box.h"

#include <string_view>

#include "calculator/failures.h"
#include "error_text.h"
#include "message_dialog.h"

namespace dentaku {

namespace {

// The family's own message is kept whole, even past an embedded NUL byte.
std::string_view MessageOf(const std::exception& failure) {
  if (const auto* own = dynamic_cast<const Exception*>(&failure)) return own->Message();
  return failure.what();
}

}  // namespace

void ShowErrorBox(const QString& title, const std::exception& failure) {
  if (dynamic_cast<const EAbort*>(&failure)) return;
  MessageDialog::Run(kErrorBoxName, title, ErrorBoxText(MessageOf(failure)),
                     MessageDialog::Icon::Stop, MessageDialog::OkText::Translated);
}

}  // namespace dentaku
