// Focus, keyboard and mouse on the form: what moves the focus, what clicks a button.

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "form_fixture.h"

namespace {

// Counts the clicks of all six buttons together.
class ClickCounter {
 public:
  // A spy counts only the signals emitted after it is made, so a counter built just before an
  // action sees that action's clicks alone.
  explicit ClickCounter(FormFixture& f) {
    for (auto* button : {f.form.Button1, f.form.Button2, f.form.Button3, f.form.Button4,
                         f.form.Button5, f.form.Button6})
      spies_.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
  }
  // A sum over the six spies; which button clicked is not told apart, so the tests check the focus
  // for that.
  qsizetype Count() const {
    qsizetype total = 0;
    for (const auto& spy : spies_) total += spy->count();
    return total;
  }

 private:
  // Held through pointers because a QSignalSpy can be neither copied nor moved.
  std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

// Builds the event by hand so that its auto-repeat flag can be set; sendEvent delivers it at once,
// before returning.
void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat) {
  QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(to, &event);
}

// The left button is both the one that changed and the one held, at the widget's centre, so this
// event can be placed between a press and its release.
void SendMouse(QWidget* to, QEvent::Type type) {
  const QPointF at = QRectF(to->rect()).center();
  QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

}  // namespace

class InputTest : public QObject {
  Q_OBJECT

 private slots:
  void keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("clicks");
    // Default-constructed, so it holds no modifier.
    const Qt::KeyboardModifiers none;
    // Tab order, wrapping around.
    QTest::newRow("Tab from entry") << "Edit1" << int(Qt::Key_Tab) << none << "Button1" << 0;
    QTest::newRow("Tab along") << "Button4" << int(Qt::Key_Tab) << none << "Button5" << 0;
    QTest::newRow("Tab wraps") << "Button6" << int(Qt::Key_Tab) << none << "Edit1" << 0;
    // Backward Tab is sent in both forms it can arrive in: Tab with Shift, and Backtab.
    QTest::newRow("Shift+Tab wraps") << "Edit1" << int(Qt::Key_Tab)
                                     << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Button6" << 0;
    QTest::newRow("Backtab back") << "Button1" << int(Qt::Key_Backtab)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Edit1" << 0;
    // Arrows follow the tab order, not the grid, and only from a button.
    QTest::newRow("Down on + to -") << "Button1" << int(Qt::Key_Down) << none << "Button2" << 0;
    QTest::newRow("Right on - to *") << "Button2" << int(Qt::Key_Right) << none << "Button3" << 0;
    QTest::newRow("Right wraps") << "Button6" << int(Qt::Key_Right) << none << "Edit1" << 0;
    QTest::newRow("Up on * to -") << "Button3" << int(Qt::Key_Up) << none << "Button2" << 0;
    QTest::newRow("Left on + to entry") << "Button1" << int(Qt::Key_Left) << none << "Edit1" << 0;
    QTest::newRow("Down in entry") << "Edit1" << int(Qt::Key_Down) << none << "Edit1" << 0;
    QTest::newRow("Right in entry") << "Edit1" << int(Qt::Key_Right) << none << "Edit1" << 0;
    // Enter clicks the focused button, but not with Shift, Ctrl or Alt, nor in the entry.
    QTest::newRow("Return") << "Button5" << int(Qt::Key_Return) << none << "Button5" << 1;
    QTest::newRow("keypad Enter") << "Button2" << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << "Button2" << 1;
    QTest::newRow("Shift+Return") << "Button1" << int(Qt::Key_Return)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Button1" << 0;
    QTest::newRow("Ctrl+Return") << "Button1" << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << "Button1" << 0;
    QTest::newRow("Alt+keypad Enter")
        << "Button1" << int(Qt::Key_Enter)
        << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier) << "Button1" << 0;
    QTest::newRow("Return in entry") << "Edit1" << int(Qt::Key_Return) << none << "Edit1" << 0;
    // Space clicks (at release, see below); Esc does nothing anywhere.
    QTest::newRow("Space") << "Button6" << int(Qt::Key_Space) << none << "Button6" << 1;
    QTest::newRow("Esc on button") << "Button4" << int(Qt::Key_Escape) << none << "Button4" << 0;
    QTest::newRow("Esc in entry") << "Edit1" << int(Qt::Key_Escape) << none << "Edit1" << 0;
    // A button has no use for characters, the entry takes them all.
    QTest::newRow("digit on button") << "Button1" << int(Qt::Key_7) << none << "Button1" << 0;
  }
  void keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focusAfter);
    QFETCH(int, clicks);
    FormFixture f;
    QVERIFY(f.ShowActive());
    QWidget* focused = f.Find(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::OtherFocusReason);
    const QString textBefore = f.form.Edit1->text();
    ClickCounter counter(f);
    // Sent to whichever widget holds the focus, as a real keystroke would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(counter.Count(), clicks);
    // No key, Esc included, closes the form.
    QVERIFY(f.form.isVisible());
    // A key on a button must leave the entry's text alone; this is not checked when the entry
    // itself had the focus, where a key may edit it.
    if (clicks == 0 && focus != QLatin1String("Edit1")) QCOMPARE(f.form.Edit1->text(), textBefore);
  }

  // Each press, first or auto-repeated, clicks once: 1 + 2 = 3; the release adds nothing.
  void enterClicksAtPressAndEachAutoRepeat() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    f.form.Button3->setFocus(Qt::TabFocusReason);
    ClickCounter counter(f);
    SendKey(f.form.Button3, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false);
    QCOMPARE(counter.Count(), 1);
    SendKey(f.form.Button3, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, true);
    SendKey(f.form.Button3, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, true);
    QCOMPARE(counter.Count(), 3);
    SendKey(f.form.Button3, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, false);
    QCOMPARE(counter.Count(), 3);
  }

  // Neither the press nor its auto-repeat clicks; only the release does.
  void spaceClicksAtRelease() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    f.form.Button4->setFocus(Qt::TabFocusReason);
    ClickCounter counter(f);
    QTest::keyPress(f.form.Button4, Qt::Key_Space);
    SendKey(f.form.Button4, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, true);
    QCOMPARE(counter.Count(), 0);
    QTest::keyRelease(f.form.Button4, Qt::Key_Space);
    QCOMPARE(counter.Count(), 1);
  }

  void focusedButtonShowsDefaultFrame_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("entry: none") << "Edit1";
    QTest::newRow("+") << "Button1";
    QTest::newRow("クリア") << "Button6";
  }
  void focusedButtonShowsDefaultFrame() {
    QFETCH(QString, focus);
    FormFixture f;
    QVERIFY(f.ShowActive());
    // A button held the focus first, so the default frame must leave it, not only appear on the
    // newly focused one; with the entry focused no button is default.
    f.form.Button2->setFocus(Qt::TabFocusReason);  // a button that held it before
    QWidget* focused = f.Find(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    for (auto* button : f.form.findChildren<QPushButton*>())
      QCOMPARE(button->isDefault(), button->objectName() == focus);
  }

  void entrySelectsAllOnTabNotOnClick() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    f.form.Edit1->setText(QStringLiteral("123"));
    f.form.Button1->setFocus(Qt::TabFocusReason);
    // Shift+Tab from the first button reaches the entry by the tab order, which selects its whole
    // text.
    QTest::keyClick(f.form.Button1, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(f.form.Edit1->hasFocus());
    QCOMPARE(f.form.Edit1->selectedText(), QStringLiteral("123"));

    f.form.Button1->setFocus(Qt::TabFocusReason);
    // A click inside the entry's left end gives it the focus with no selection.
    QTest::mouseClick(f.form.Edit1, Qt::LeftButton, {}, QPoint(4, 10));
    QVERIFY(f.form.Edit1->hasFocus());
    QVERIFY(!f.form.Edit1->hasSelectedText());
  }

  void mouseOnButton() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    ClickCounter counter(f);
    QTest::mousePress(f.form.Button2, Qt::LeftButton);
    QVERIFY(f.form.Button2->hasFocus());  // the focus moves at press ...
    QCOMPARE(counter.Count(), 0);
    QTest::mouseRelease(f.form.Button2, Qt::LeftButton);
    QCOMPARE(counter.Count(), 1);  // ... the click comes at release
    // A double click as the window system delivers it: the second press comes with a
    // double-click event before its release.
    QTest::mousePress(f.form.Button2, Qt::LeftButton);
    QTest::mouseRelease(f.form.Button2, Qt::LeftButton);
    QTest::mousePress(f.form.Button2, Qt::LeftButton);
    SendMouse(f.form.Button2, QEvent::MouseButtonDblClick);
    QTest::mouseRelease(f.form.Button2, Qt::LeftButton);
    // 1 from the first click, plus 2 from the double click's two releases; the double-click event
    // adds no click of its own.
    QCOMPARE(counter.Count(), 3);  // a double click is two clicks
    QVERIFY(f.form.Button2->hasFocus());
  }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
