#pragma once
// Makes the widgets of a window that a modal box blocks report themselves unavailable
// to assistive technology, as they are for input, and tells it when that changes. Qt
// blocks such a window's input but reports its widgets enabled; nothing else of what Qt
// reports changes.

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace dentaku {

// Whether a modal window other than the widget's own is up.
inline bool BlockedByModalWindow(const QWidget& widget) {
  const QWindow* modal = QGuiApplication::modalWindow();
  return modal && widget.window()->windowHandle() != modal;
}

// An accessible interface for a widget, answering as unavailable while a box blocks
// the widget's window.
template <class Interface>
class UnavailableWhileBlocked : public Interface {
 public:
  using Interface::Interface;

  QAccessible::State state() const override {
    QAccessible::State state = Interface::state();
    if (BlockedByModalWindow(*this->widget())) state.disabled = true;
    return state;
  }
};

// Tells assistive technology that every window but the box, with everything in it, has
// become unavailable or available again: the box has just opened or closed.
inline void AnnounceAvailabilityAround(const QWidget& box) {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.disabled = true;
  const auto announce = [&changed](QWidget* widget) {
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
  };
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == &box || !window->isVisible()) continue;
    announce(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) announce(widget);
  }
}

}  // namespace dentaku
