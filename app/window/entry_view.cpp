/*
 * Connects the calculator to the entry field and the shell's notice box, converting between the
 * field's QString and UTF-8 text.
 */
#include "window/entry_view.h"

#include <QLineEdit>
#include <QString>

#include "window/shell_services.h"

namespace dentaku {

namespace {
// The size is passed with the data, so the view's text need not end in a null.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

std::string EntryView::ReadEntry() {
  return entry_.text().toStdString();
}

void EntryView::WriteDisplay(std::string_view text) {
  const QString shown = FromUtf8(text);
  if (entry_.text() != shown) entry_.setText(shown);
}

void EntryView::ShowNotice(std::string_view text) {
  shell_.ShowNotice(FromUtf8(text));
}

}  // namespace dentaku
