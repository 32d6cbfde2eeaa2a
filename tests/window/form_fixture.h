#pragma once
// A form on its own calculator state with a shell that records instead of showing
// boxes; a notice can look at the window while its "box" is up. Lookups return null for
// a control that is not there, so the caller's QVERIFY fails the test, not the binary.

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>

#include "calculator/calculator_state.h"
#include "window/form1.h"
#include "window/shell_services.h"

class FakeShell : public dentaku::ShellServices {
 public:
  void ShowNotice(const QString& text) override {
    notices << text;
    if (whileNoticeShown) whileNoticeShown();
  }
  void ReportFailure(const std::exception& failure) override {
    failures << QString::fromUtf8(failure.what());
  }

  QStringList notices;
  QStringList failures;
  std::function<void()> whileNoticeShown;
};

struct FormFixture {
  FakeShell shell;
  dentaku::CalculatorState state;
  dentaku::TForm1 form{shell, state};

  template <class Control = QWidget>
  Control* Find(const QString& name) {
    return form.findChild<Control*>(name);
  }
  QPushButton* ButtonCaptioned(const QString& caption) {
    for (auto* button : form.findChildren<QPushButton*>())
      if (button->text() == caption) return button;
    return nullptr;
  }
  // Shows the form and waits until it is the active window, as after start-up.
  bool ShowActive() {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  }
};
