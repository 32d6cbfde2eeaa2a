#pragma once
// A form on its own calculator state with a shell that records instead of showing
// boxes; a notice can look at the window while its "box" is up.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>

#include "calculator/calculator_state.h"
#include "window/form1.h"
#include "window/shell_services.h"

class FakeShell : public ShellServices {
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
  TForm1 form{shell, state};

  template <class Control = QWidget>
  Control* Find(const QString& name) {
    auto* control = form.findChild<Control*>(name);
    if (!control) qFatal("no control %s", qPrintable(name));
    return control;
  }
  QPushButton* ButtonCaptioned(const QString& caption) {
    for (auto* button : form.findChildren<QPushButton*>())
      if (button->text() == caption) return button;
    qFatal("no button %s", qPrintable(caption));
  }
  // Shows the form and waits until it is the active window, as after start-up.
  bool ShowActive() {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  }
};
