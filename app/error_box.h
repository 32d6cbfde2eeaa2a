#pragma once
// The error box: one failure message with the stop icon and one OK button; it does not
// decide what to report.

#include <QString>
#include <exception>

namespace dentaku {

inline constexpr char kErrorBoxName[] = "ErrorBox";

// Shows the failure and returns once the box is dismissed; EAbort shows nothing.
void ShowErrorBox(const QString& title, const std::exception& failure);

}  // namespace dentaku
