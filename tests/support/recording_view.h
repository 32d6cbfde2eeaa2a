#pragma once
// A CalculatorView over one text field that records every write and notice in order; it
// shows nothing and dismisses each notice at once. The tests and the conformance driver
// both stand it in for the window.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator_view.h"

namespace dentaku::testing {

struct ViewEvent {
  enum class Kind { Display, Notice };
  Kind kind;
  std::string text;
  // For a notice: the entry text while it was up.
  std::string entryWhileShown;

  friend bool operator==(const ViewEvent&, const ViewEvent&) = default;
};

class RecordingView : public CalculatorView {
 public:
  explicit RecordingView(std::string initialEntry = "0") : entry(std::move(initialEntry)) {}

  std::string ReadEntry() override {
    ++reads;
    return entry;
  }
  void WriteDisplay(std::string_view text) override {
    entry = text;
    events.push_back({ViewEvent::Kind::Display, std::string(text), {}});
  }
  void ShowNotice(std::string_view text) override {
    events.push_back({ViewEvent::Kind::Notice, std::string(text), entry});
  }

  std::vector<std::string> Displays() const {
    std::vector<std::string> out;
    for (const ViewEvent& e : events) {
      if (e.kind == ViewEvent::Kind::Display) out.push_back(e.text);
    }
    return out;
  }
  // Starts a new record; the entry stays.
  void Forget() {
    events.clear();
    reads = 0;
  }

  std::string entry;
  int reads = 0;
  std::vector<ViewEvent> events;
};

}  // namespace dentaku::testing
