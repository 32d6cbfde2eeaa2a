/*
 * Runs the shared message dialog for a notice: no icon, and an untranslated "OK" button.
 */
#include "notice_box.h"

#include "message_dialog.h"

namespace dentaku {

void ShowNoticeBox(const QString& title, const QString& text) {
  MessageDialog::Run(kNoticeBoxName, title, text, MessageDialog::Icon::None,
                     MessageDialog::OkText::Literal);
}

}  // namespace dentaku
