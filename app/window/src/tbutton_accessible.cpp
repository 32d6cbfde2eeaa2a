#include "tbutton_accessible.h"

#include <QAccessibleWidget>

#include "accessibility/accessible_interface.h"
#include "accessibility/blocked_window.h"
#include "tbutton.h"

namespace dentaku {

namespace {

// A button as Qt presents a push button, which it does with a class of its own that a
// program cannot derive from; a press clicks it a moment later, as Qt's does, also
// while a box is up (the form itself runs no command then).
class TButtonAccessible : public UnavailableWhileBlocked<QAccessibleWidget> {
 public:
  explicit TButtonAccessible(TButton* button)
      : UnavailableWhileBlocked(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && Button().accessibleName().isEmpty()) return Button().text();
    return UnavailableWhileBlocked::text(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = UnavailableWhileBlocked::state();
    state.pressed = Button().isDown();
    state.defaultButton = Button().isDefault();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList(pressAction()) + UnavailableWhileBlocked::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction())
      Button().animateClick();
    else
      UnavailableWhileBlocked::doAction(name);
  }

 private:
  TButton& Button() const { return *static_cast<TButton*>(widget()); }
};

}  // namespace

void InstallTButtonAccessibility() {
  InstallAccessibleInterface<TButton, TButtonAccessible>();
}

}  // namespace dentaku
