#pragma once
// Gives the activation back to the window that held it when a box opened; it does not
// touch the focus inside that window, which Qt restores to the widget that last had it.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace dentaku {

class ActivationKeeper {
 public:
  ActivationKeeper() : active_(QApplication::activeWindow()) {}
  ~ActivationKeeper() {
    if (active_ && active_->isVisible()) active_->activateWindow();
  }
  ActivationKeeper(const ActivationKeeper&) = delete;
  ActivationKeeper& operator=(const ActivationKeeper&) = delete;

  QWidget* Window() const { return active_; }

 private:
  QPointer<QWidget> active_;
};

}  // namespace dentaku
