#pragma once
// Gives the widgets of one class the accessible role that screen readers should hear,
// where Qt would report the role of a base class (a plain QWidget is a "filler", a
// QDialog a "dialog"). Names, descriptions and everything else stay Qt's own, but for
// the widget being unavailable while a box blocks its window.

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessibility/accessible_interface.h"
#include "accessibility/blocked_window.h"

namespace dentaku {

template <QAccessible::Role kRole>
class AccessibleWithRole : public UnavailableWhileBlocked<QAccessibleWidget> {
 public:
  explicit AccessibleWithRole(QWidget* widget) : UnavailableWhileBlocked(widget, kRole) {}
};

// Once per process, and before anything can ask for such a widget's interface: Qt keeps
// the first it makes.
template <class Widget, QAccessible::Role kRole>
void InstallAccessibleRole() {
  InstallAccessibleInterface<Widget, AccessibleWithRole<kRole>>();
}

}  // namespace dentaku
