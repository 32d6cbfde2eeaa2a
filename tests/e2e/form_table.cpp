// Writes the form's controls for the end-to-end scripts, one line each:
// name, caption, and the centre of the control in client coordinates at 96 dpi,
// separated by "|" (no caption holds one). The scripts click by caption and never
// restate the form.

#include <cstdio>

#include "window/form_description.h"

int main() {
  for (const dentaku::ControlDescription& control : dentaku::kForm1Controls) {
    std::printf("%.*s|%.*s|%d|%d\n", static_cast<int>(control.name.size()), control.name.data(),
                static_cast<int>(control.caption.size()), control.caption.data(),
                control.left + control.width / 2, control.top + control.height / 2);
  }
  return 0;
}
