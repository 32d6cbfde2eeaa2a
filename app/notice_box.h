#pragma once
// The notice box: a text as it stands, no icon and one "OK" button; it knows nothing of
// what the notice is about.

#include <QString>

namespace dentaku {

inline constexpr char kNoticeBoxName[] = "NoticeBox";

// Shows the notice modally and returns once it has been dismissed, whichever way.
void ShowNoticeBox(const QString& title, const QString& text);

}  // namespace dentaku
