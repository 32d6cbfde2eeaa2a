#include "error_box.h"

#include <QMessageBox>
#include <string_view>

#include "activation_keeper.h"
#include "calculator/failures.h"
#include "error_text.h"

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
  const ActivationKeeper keeper;
  QMessageBox box(QMessageBox::Critical, title, ErrorBoxText(MessageOf(failure)), QMessageBox::Ok);
  box.setObjectName(kErrorBoxName);
  // The message carries the user's entry: never read it as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace dentaku
