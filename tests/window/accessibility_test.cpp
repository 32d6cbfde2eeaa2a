// What an assistive tool finds of the window: a frame named by its caption, and each
// control with a Japanese name and description that say what it does, through the
// interfaces a screen reader uses to read the entry and press the buttons.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QtTest>

#include "form_fixture.h"

namespace {

// A press as an assistive tool makes it; Qt animates it and clicks a moment later.
bool Press(QPushButton* button) {
  QAccessibleActionInterface* action =
      QAccessible::queryAccessibleInterface(button)->actionInterface();
  if (!action || !action->actionNames().contains(QAccessibleActionInterface::pressAction()))
    return false;
  QSignalSpy clicks(button, &QPushButton::clicked);
  action->doAction(QAccessibleActionInterface::pressAction());
  return clicks.wait();
}

// Asks for a window's interface as soon as its title changes, as Qt 6.8 does and an
// assistive tool may. Qt keeps the first interface it makes, so a role installed any
// later is lost, on every Qt.
class AskOnTitleChange : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) QAccessible::queryAccessibleInterface(watched);
    return false;
  }
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  AskOnTitleChange askOnTitleChange_;

 private slots:
  // Before the first form of this process is built, by the first row below.
  void initTestCase() { qApp->installEventFilter(&askOnTitleChange_); }

  void rolesNamesDescriptions_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Form1") << "Form1" << QAccessible::Window << "Form1"
                           << "";
    QTest::newRow("Edit1") << "Edit1" << QAccessible::EditableText << "数値"
                           << "数値の入力と計算結果";
    QTest::newRow("Button1") << "Button1" << QAccessible::Button << "足す"
                             << "ここまでの計算結果に次の数値を足す";
    QTest::newRow("Button2") << "Button2" << QAccessible::Button << "引く"
                             << "ここまでの計算結果から次の数値を引く";
    QTest::newRow("Button3") << "Button3" << QAccessible::Button << "掛ける"
                             << "ここまでの計算結果に次の数値を掛ける";
    QTest::newRow("Button4") << "Button4" << QAccessible::Button << "割る"
                             << "ここまでの計算結果を次の数値で割る";
    QTest::newRow("Button5") << "Button5" << QAccessible::Button << "計算する"
                             << "計算して結果を表示する";
    QTest::newRow("Button6") << "Button6" << QAccessible::Button << "クリア"
                             << "計算を取り消して0に戻す";
  }
  void rolesNamesDescriptions() {
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    FormFixture f;
    QVERIFY(f.ShowActive());
    QWidget* widget = object == f.form.objectName() ? &f.form : f.Find(object);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
  }

  // The frame keeps its caption as its name while minimised, where Qt would switch to
  // the icon text (the application title in the taskbar).
  void frameNamedByCaptionWhileMinimised() {
    FormFixture f;
    f.form.setWindowIconText(QStringLiteral("dentaku"));
    f.form.showMinimized();
    QTRY_VERIFY(f.form.isMinimized());
    QCOMPARE(QAccessible::queryAccessibleInterface(&f.form)->text(QAccessible::Name),
             QStringLiteral("Form1"));
  }

  // A screen reader types into the entry, presses the buttons and reads the result
  // through these interfaces, whatever widget the entry is.
  void calculatesThroughTheInterfaces() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(f.form.Edit1);
    QVERIFY(entry->textInterface());
    QVERIFY(entry->editableTextInterface());
    const auto type = [&](const QString& text) {
      entry->editableTextInterface()->replaceText(0, entry->textInterface()->characterCount(),
                                                  text);
    };
    const auto shown = [&] {
      return entry->textInterface()->text(0, entry->textInterface()->characterCount());
    };
    QCOMPARE(shown(), QStringLiteral("0"));
    type(QStringLiteral("12"));
    QVERIFY(Press(f.form.Button1));
    type(QStringLiteral("5"));
    QVERIFY(Press(f.form.Button5));
    QCOMPARE(shown(), QStringLiteral("17"));
  }

  // While a box is up the window and its controls are unavailable to a screen reader,
  // as they are for input, and available again once it has closed.
  void unavailableWhileABoxIsUp() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    const QList<QWidget*> window = {&f.form,        f.form.Edit1,   f.form.Button1, f.form.Button2,
                                    f.form.Button3, f.form.Button4, f.form.Button5, f.form.Button6};
    const auto unavailable = [&window] {
      QStringList names;
      for (QWidget* widget : window)
        if (QAccessible::queryAccessibleInterface(widget)->state().disabled)
          names << widget->objectName();
      return names;
    };
    QStringList everything;
    for (QWidget* widget : window) everything << widget->objectName();
    QCOMPARE(unavailable(), QStringList());
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(unavailable(), everything);
    box.accept();
    QCOMPARE(unavailable(), QStringList());
  }

  // The buttons offer what Qt's own interface for a push button does: the Press action
  // beside the focus, and the pressed state while held down.
  void buttonsAsQtPresentsThem() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f.form.Button1);
    QVERIFY(button->actionInterface());
    const QStringList actions = button->actionInterface()->actionNames();
    QVERIFY(actions.contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(actions.contains(QAccessibleActionInterface::setFocusAction()));
    QVERIFY(!button->state().pressed);
    f.form.Button1->setDown(true);
    QVERIFY(button->state().pressed);
    f.form.Button1->setDown(false);
    QVERIFY(!button->state().pressed);
  }

  // A box blocks the window; a press through the interface reaches the button all the
  // same, and must not start a second command inside the one that waits for the box.
  void pressUnderABoxRunsNothing() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    f.form.Edit1->setText(QStringLiteral("abc"));
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(Press(f.form.Button1));
    QVERIFY(f.shell.failures.isEmpty());
    box.accept();
    QVERIFY(Press(f.form.Button1));
    QCOMPARE(f.shell.failures.size(), 1);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
