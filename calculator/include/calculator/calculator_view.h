#pragma once
// The three outward operations through which the commands see the window;
// a window, the conformance driver and the tests each provide one.

#include <string>
#include <string_view>

namespace dentaku {

class CalculatorView {
 public:
  virtual ~CalculatorView() = default;
  // The whole current text of the entry field (UTF-8).
  virtual std::string ReadEntry() = 0;
  // Replaces the text of the same field.
  virtual void WriteDisplay(std::string_view text) = 0;
  // Shows a modal notice and returns once it has been dismissed.
  virtual void ShowNotice(std::string_view text) = 0;
};

}  // namespace dentaku
