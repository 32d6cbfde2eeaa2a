#pragma once
// What assistive technology sees of the form's buttons: what Qt's own interface for a
// push button offers (the role, the name, the pressed and default states, the Press
// action), and the button unavailable while a box blocks the form.

namespace dentaku {

// Makes QAccessible build the buttons' interface; safe to call more than once.
void InstallTButtonAccessibility();

}  // namespace dentaku
