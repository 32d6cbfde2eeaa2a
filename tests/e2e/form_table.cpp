// Writes the form's controls for the end-to-end scripts, one line each: name, caption,
// the centre of the control in client coordinates at 96 dpi, accessible name and
// accessible description, separated by "|" (no text of the form holds one). The
// scripts click and press by caption and never restate the form.

#include <cstdio>
#include <string_view>

#include "window/form_description.h"

namespace {

int Width(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

int main() {
  for (const dentaku::ControlDescription& control : dentaku::kForm1Controls) {
    std::printf("%.*s|%.*s|%d|%d|%.*s|%.*s\n", Width(control.name), control.name.data(),
                Width(control.caption), control.caption.data(), control.left + control.width / 2,
                control.top + control.height / 2, Width(control.accessibleName),
                control.accessibleName.data(), Width(control.accessibleDescription),
                control.accessibleDescription.data());
  }
  return 0;
}
