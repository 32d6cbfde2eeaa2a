#pragma once
// The driver's stand-in for the window: it holds the entry text and records what a
// command writes and notifies, taking every notice as dismissed at once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator_view.h"

namespace dentaku {

class DriverView : public CalculatorView {
 public:
  struct Event {
    std::string_view kind;  // "display" or "notice"
    std::string text;
  };

  std::string ReadEntry() override { return entry_; }
  void WriteDisplay(std::string_view text) override {
    entry_ = text;
    events_.push_back({"display", std::string(text)});
  }
  void ShowNotice(std::string_view text) override {
    events_.push_back({"notice", std::string(text)});
  }

  void SetEntry(std::string text) { entry_ = std::move(text); }
  // What the commands did since the last call, in order.
  std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }

 private:
  std::string entry_;
  std::vector<Event> events_;
};

}  // namespace dentaku
