#pragma once
// Acts on the next modal box from inside its own event loop, so a test can look at a
// box that blocks the call which opened it, and then close it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

class OnModalBox {
 public:
  explicit OnModalBox(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        timer_.stop();
        seen_ = true;
        act_(box);
      }
    });
    timer_.start();
  }

  bool Seen() const { return seen_; }

 private:
  std::function<void(QWidget*)> act_;
  QTimer timer_;
  bool seen_ = false;
};
