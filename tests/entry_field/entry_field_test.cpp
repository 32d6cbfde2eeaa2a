// The entry field's own behaviour, each case over a short text and over one of 16 MiB:
// editing keys, undo, the clipboard, pastes and drops with line breaks, the mouse, the
// context menu in the system's language, input methods and what a screen reader sees.

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QTranslator>
#include <QtTest>

#include "entry_field/tedit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What "~" stands for in a row: a short head, or 16 MiB of digits before the part that
// the row edits, so every row also proves that a long text edits the same.
enum class Head { Short, Long };

QString HeadText(Head head) {
  static const QString longHead(qsizetype{16} << 20, u'5');
  return head == Head::Long ? longHead : QStringLiteral("5");
}

QString Expand(QString pattern, Head head) {
  return pattern.replace(u'~', HeadText(head));
}

// A step is a key written as a key sequence in brackets ("[Shift+Left]"), or text to type.
void Play(QWidget* to, const QStringList& steps) {
  for (const QString& step : steps) {
    if (step.startsWith(u'[') && step.endsWith(u']')) {
      const QKeyCombination key = QKeySequence::fromString(step.mid(1, step.size() - 2))[0];
      QTest::keyClick(to, key.key(), key.keyboardModifiers());
    } else {
      QTest::keyClicks(to, step);
    }
  }
}

// A field in a window of its own, shown and focused.
struct Field {
  QWidget window;
  dentaku::TEdit* edit = new dentaku::TEdit(&window);

  explicit Field(const QString& text = {}) {
    edit->setGeometry(24, 24, 177, 20);
    window.resize(240, 80);
    window.show();
    window.activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(text);
  }
  bool Ready() { return QTest::qWaitForWindowActive(&window) && edit->hasFocus(); }
  // A point in the left part of the character at the position, where a click puts the
  // caret before it.
  QPoint Before(qsizetype position) {
    const QRect box = edit->characterRect(position);
    return QPoint(box.left() + box.width() / 4, box.center().y());
  }
};

void AddForBothHeads(const char* name, const QString& start, const QStringList& steps,
                     const QString& text, const QString& selected) {
  for (Head head : {Head::Short, Head::Long}) {
    QTest::addRow("%s, %s", name, head == Head::Short ? "short" : "16 MiB")
        << Expand(start, head) << steps << Expand(text, head) << Expand(selected, head);
  }
}

}  // namespace

class EntryFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void editing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    AddForBothHeads("typing at the end", "~12", {"3+4"}, "~123+4", "");
    AddForBothHeads("typing at the start", "~12", {"[Home]", "-"}, "-~12", "");
    AddForBothHeads("Backspace", "~123", {"[Backspace]"}, "~12", "");
    AddForBothHeads("Left then Delete", "~123", {"[Left]", "[Left]", "[Del]"}, "~13", "");
    AddForBothHeads("Backspace removes a surrogate pair", u"~1\U0001F600"_s, {"[Backspace]"}, "~1",
                    "");
    AddForBothHeads("Left steps over a combined character", u"~e\u0301"_s, {"[Left]", "x"},
                    u"~xe\u0301"_s, "");
    AddForBothHeads("Delete removes a combined character", u"~1e\u0301"_s, {"[Left]", "[Del]"},
                    "~1", "");
    AddForBothHeads("Shift+Left selects", "~123", {"[Shift+Left]", "[Shift+Left]"}, "~123", "23");
    AddForBothHeads("typing replaces the selection", "~123", {"[Shift+Left]", "[Shift+Left]", "9"},
                    "~19", "");
#ifdef Q_OS_WIN
    AddForBothHeads("Left steps from the caret out of a selection", "~123",
                    {"[Shift+Left]", "[Shift+Left]", "[Left]", "0"}, "~0123", "");
#else
    AddForBothHeads("Left ends a selection at its start", "~123",
                    {"[Shift+Left]", "[Shift+Left]", "[Left]", "0"}, "~1023", "");
#endif
    AddForBothHeads("Ctrl+Left stops at a separator", "~12+34", {"[Ctrl+Left]", "x"}, "~12+x34",
                    "");
    AddForBothHeads("Ctrl+Backspace removes a word", "~12+34", {"[Ctrl+Backspace]"}, "~12+", "");
    AddForBothHeads("Shift+Home selects to the start", "~12", {"[Shift+Home]", "[Shift+End]"},
                    "~12", "");
    AddForBothHeads("select all and type over", "~12", {"[Ctrl+A]", "7"}, "7", "");
    AddForBothHeads("undo a run of typing", "~1", {"234", "[Ctrl+Z]"}, "~1", "");
    AddForBothHeads("undo, then redo", "~1", {"234", "[Ctrl+Z]", "[Ctrl+Shift+Z]"}, "~1234", "");
    AddForBothHeads("undo Backspace apart from typing", "~1", {"23", "[Backspace]", "[Ctrl+Z]"},
                    "~123", "");
    AddForBothHeads("undo a replaced selection", "~123",
                    {"[Shift+Left]", "[Shift+Left]", "98", "[Ctrl+Z]"}, "~123", "23");
    AddForBothHeads("undo select all and type", "~12", {"[Ctrl+A]", "7", "[Ctrl+Z]"}, "~12", "~12");
    AddForBothHeads("cut and paste twice", "~123",
                    {"[Shift+Left]", "[Shift+Left]", "[Ctrl+X]", "[Ctrl+V]", "[Ctrl+V]"}, "~12323",
                    "");
    AddForBothHeads("copy keeps the text", "~123",
                    {"[Shift+Left]", "[Ctrl+C]", "[End]", "[Ctrl+V]"}, "~1233", "");
    // Keys the form handles go on to it and leave the text alone.
    AddForBothHeads("Enter, Esc, Up and Down type nothing", "~1",
                    {"[Return]", "[Esc]", "[Up]", "[Down]"}, "~1", "");
  }
  void editing() {
    QFETCH(QString, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    Field field(start);
    QVERIFY(field.Ready());
    Play(field.edit, steps);
    QCOMPARE(field.edit->text().size(), text.size());
    QVERIFY(field.edit->text() == text);  // not QCOMPARE: no 16 MiB in a failure message
    QCOMPARE(field.edit->selectedText(), selected);
  }

  // A one-line field takes a paste or a drop up to its first line break; a tab is no
  // line break. Typed text is never cut.
  void pastesAndDropsEndAtTheFirstLineBreak_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("taken");
    QTest::newRow("trailing LF") << "12\n"
                                 << "12";
    QTest::newRow("CR LF inside") << "12\r\n5"
                                  << "12";
    QTest::newRow("lone CR") << "3\r4"
                             << "3";
    QTest::newRow("leading LF") << "\n12"
                                << "";
    QTest::newRow("tab kept") << "1\t2"
                              << "1\t2";
    QTest::newRow("16 MiB after the break") << "7\n" + QString(qsizetype{16} << 20, u'8') << "7";
  }
  void pastesAndDropsEndAtTheFirstLineBreak() {
    QFETCH(QString, given);
    QFETCH(QString, taken);
    Field field(QStringLiteral("0"));
    QVERIFY(field.Ready());
    QGuiApplication::clipboard()->setText(given);
    QTest::keyClick(field.edit, Qt::Key_End);
    QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.edit->text(), "0" + taken);

    field.edit->setText(QStringLiteral("0"));
    QMimeData dragged;
    dragged.setText(given);
    const QPoint at = field.edit->rect().center() + QPoint(60, 0);  // past the "0"
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field.edit, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field.edit, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(field.edit->text(), "0" + taken);
  }

  void typedTextIsNotCut() {
    Field field;
    QVERIFY(field.Ready());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1\n2"));
    QApplication::sendEvent(field.edit, &commit);
    QCOMPARE(field.edit->text(), QStringLiteral("1\n2"));
  }

  // The mouse finds the character under it in the stretch on screen, wherever that is
  // in a long text.
  void clickPlacesTheCaretWhereTheTextIsShown_data() {
    QTest::addColumn<int>("head");
    QTest::newRow("short") << int(Head::Short);
    QTest::newRow("16 MiB") << int(Head::Long);
  }
  void clickPlacesTheCaretWhereTheTextIsShown() {
    QFETCH(int, head);
    const QString start = HeadText(Head(head)) + "12+345";
    Field field(start);
    QVERIFY(field.Ready());
    const qsizetype plus = start.size() - 4;
    QTest::mouseClick(field.edit, Qt::LeftButton, {}, field.Before(plus));
    QCOMPARE(field.edit->cursorPosition(), plus);
    QVERIFY(!field.edit->hasSelectedText());
    QTest::mouseDClick(field.edit, Qt::LeftButton, {}, field.Before(plus + 2));
    QCOMPARE(field.edit->selectedText(), QStringLiteral("345"));
    QTest::mousePress(field.edit, Qt::LeftButton, {}, field.Before(plus));
    QTest::mouseMove(field.edit, field.Before(plus + 3));
    QTest::mouseRelease(field.edit, Qt::LeftButton, {}, field.Before(plus + 3));
    QCOMPARE(field.edit->selectedText(), QStringLiteral("+34"));
  }

  void contextMenuSpeaksTheSystemsLanguage() {
    QTranslator japanese;
#ifdef DENTAKU_QT_TRANSLATIONS
    const QString folder = QStringLiteral(DENTAKU_QT_TRANSLATIONS);
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    QVERIFY(japanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder));
    QCoreApplication::installTranslator(&japanese);
    Field field(QStringLiteral("12"));
    QVERIFY(field.Ready());
    QTest::keyClick(field.edit, Qt::Key_Left, Qt::ShiftModifier);
    QContextMenuEvent request(QContextMenuEvent::Mouse, field.edit->rect().center(),
                              field.edit->mapToGlobal(field.edit->rect().center()));
    QApplication::sendEvent(field.edit, &request);
    auto* menu = field.edit->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
    QVERIFY(menu);
    QStringList captions, enabled;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      captions << action->text().section(u'\t', 0, 0);
      if (action->isEnabled()) enabled << captions.back();
    }
    QCOMPARE(captions, QStringList({"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                    "貼り付け(&P)", "削除", "すべてを選択"}));
    QCOMPARE(enabled,
             QStringList({"切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"}));
    menu->actions().constLast()->trigger();
    QCOMPARE(field.edit->selectedText(), QStringLiteral("12"));
    menu->close();
    QCoreApplication::removeTranslator(&japanese);
  }

  // An input method composes at the caret and sees a stretch around it, positions
  // counted within that stretch, however long the text.
  void inputMethodSeesAStretchAroundTheCaret_data() {
    clickPlacesTheCaretWhereTheTextIsShown_data();
  }
  void inputMethodSeesAStretchAroundTheCaret() {
    QFETCH(int, head);
    const QString start = HeadText(Head(head)) + "12";
    Field field(start);
    QVERIFY(field.Ready());
    QInputMethodEvent compose(QStringLiteral("さん"), {});
    QApplication::sendEvent(field.edit, &compose);
    QCOMPARE(field.edit->text().size(), start.size());  // not yet text
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("3"));
    QApplication::sendEvent(field.edit, &commit);
    QVERIFY(field.edit->text() == start + "3");

    const QString around = field.edit->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int caret = field.edit->inputMethodQuery(Qt::ImCursorPosition).toInt();
    QVERIFY(around.size() <= 4096);
    QCOMPARE(around.left(caret).right(3), QStringLiteral("123"));
    QCOMPARE(caret, around.size());
    // A method replaces text before the caret by offsets relative to it.
    QInputMethodEvent replace;
    replace.setCommitString(QStringLiteral("9"), -2, 2);
    QApplication::sendEvent(field.edit, &replace);
    QVERIFY(field.edit->text() == start.left(start.size() - 1) + "9");
  }

  // A screen reader finds editable text with the text interfaces; it reads words around
  // an offset as in any line edit, and edits through them.
  void screenReaderSeesEditableText_data() {
    clickPlacesTheCaretWhereTheTextIsShown_data();
  }
  void screenReaderSeesEditableText() {
    QFETCH(int, head);
    const QString start = HeadText(Head(head)) + " 12+345 6";
    Field field(start);
    QVERIFY(field.Ready());
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(field.edit);
    QVERIFY(entry);
    QCOMPARE(entry->role(), QAccessible::EditableText);
    QVERIFY(entry->state().editable && entry->state().focused);
    QAccessibleTextInterface* text = entry->textInterface();
    QVERIFY(text && entry->editableTextInterface());
    const int size = static_cast<int>(start.size());
    QCOMPARE(text->characterCount(), size);
    QCOMPARE(text->cursorPosition(), size);
    int from = 0, to = 0;
    QCOMPARE(text->textAtOffset(size - 4, QAccessible::WordBoundary, &from, &to),
             QStringLiteral("345"));
    QCOMPARE(QPair(from, to), QPair(size - 5, size - 2));
    QCOMPARE(text->textBeforeOffset(size - 4, QAccessible::CharBoundary, &from, &to),
             QStringLiteral("3"));
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &from, &to).size(), size);
    text->setSelection(0, size - 4, size - 2);
    QCOMPARE(field.edit->selectedText(), QStringLiteral("45"));
    entry->editableTextInterface()->replaceText(size - 1, size, QStringLiteral("7"));
    QVERIFY(field.edit->text() == start.left(size - 1) + "7");
  }
};

QTEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
