#pragma once
// The calculator's view of the form: the text of the entry field and the notice box.
// It keeps nothing of its own and never touches focus or selection.

#include <string>
#include <string_view>

#include "calculator/calculator_view.h"

namespace dentaku {

class ShellServices;
class TEdit;

class EntryView : public CalculatorView {
 public:
  EntryView(TEdit& entry, ShellServices& shell) : entry_(entry), shell_(shell) {}

  std::string ReadEntry() override;
  // Leaves the field alone when it already holds the text, so caret and selection stay.
  void WriteDisplay(std::string_view text) override;
  void ShowNotice(std::string_view text) override;

 private:
  TEdit& entry_;
  ShellServices& shell_;
};

}  // namespace dentaku
