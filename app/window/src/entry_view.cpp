/*
 * Carries text between the calculator and the form as UTF-8: the entry field's text out, displays
 * and notices in.
 */
#include "entry_view.h"

#include <QString>

#include "entry_field/tedit.h"
#include "window/shell_services.h"

namespace dentaku {

std::string EntryView::ReadEntry() {
  return entry_.text().toStdString();
}

void EntryView::WriteDisplay(std::string_view text) {
  const QString shown = QString::fromUtf8(text);
  if (entry_.text() != shown) entry_.setText(shown);
}

void EntryView::ShowNotice(std::string_view text) {
  shell_.ShowNotice(QString::fromUtf8(text));
}

}  // namespace dentaku
