// The error box and the notice box as the user meets them: caption, icon, text,
// buttons, modality, placement, every way of closing, and what the window is left with.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "calculator/failures.h"
#include "desktop_shell.h"
#include "error_box.h"
#include "host_window.h"
#include "modal_box.h"
#include "notice_box.h"

using Failure = std::shared_ptr<const std::exception>;
Q_DECLARE_METATYPE(Failure)

namespace {

const QString kTitle = QStringLiteral("Sample");
const QString kNotice = QStringLiteral("0で割れません。");

struct SeenErrorBox {
  QString objectName, title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  qsizetype buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;
};

SeenErrorBox LookAtAndDismiss(QWidget* widget) {
  SeenErrorBox seen;
  if (auto* box = qobject_cast<QMessageBox*>(widget)) {
    seen = {box->objectName(),     box->windowTitle(),   box->text(),
            box->icon(),           box->textFormat(),    box->standardButtons(),
            box->buttons().size(), box->windowModality()};
  }
  QTest::keyClick(widget, Qt::Key_Return);
  return seen;
}

enum class CloseWay { Enter, Escape, Space, Click, CloseRequest };

void CloseNotice(QWidget* box, CloseWay way) {
  auto* ok = box->findChild<QPushButton*>(dentaku::NoticeBox::kButtonName);
  switch (way) {
    case CloseWay::Enter:
      QTest::keyClick(box, Qt::Key_Return);
      break;
    case CloseWay::Escape:
      QTest::keyClick(box, Qt::Key_Escape);
      break;
    case CloseWay::Space:
      QTest::keyClick(ok, Qt::Key_Space);
      break;
    case CloseWay::Click:
      QTest::mouseClick(ok, Qt::LeftButton);
      break;
    case CloseWay::CloseRequest:  // what the close box and Alt+F4 send
      box->windowHandle()->close();
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(CloseWay)

class BoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void ErrorBoxShowsFailure_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion") << Failure(std::make_shared<dentaku::EConvertError>(
                                       dentaku::EConvertError::ForText("abc")))
                                << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("empty entry") << Failure(std::make_shared<dentaku::EConvertError>(
                                        dentaku::EConvertError::ForText("")))
                                 << "'' は浮動小数点数ではありません.";
    QTest::newRow("overflow") << Failure(std::make_shared<dentaku::EOverflow>())
                              << "浮動小数点数のオーバーフロー.";
    QTest::newRow("markup stays text") << Failure(std::make_shared<dentaku::EConvertError>(
                                              dentaku::EConvertError::ForText("<b>1</b>")))
                                       << "'<b>1</b>' は浮動小数点数ではありません.";
    QTest::newRow("other exception")
        << Failure(std::make_shared<std::runtime_error>("boom")) << "boom.";
    QTest::newRow("empty message") << Failure(std::make_shared<dentaku::Exception>("")) << "";
  }
  void ErrorBoxShowsFailure() {
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    SeenErrorBox seen;
    const OnModalBox onBox([&](QWidget* box) { seen = LookAtAndDismiss(box); });
    dentaku::ShowErrorBox(kTitle, *failure);
    QVERIFY(onBox.Seen());
    QCOMPARE(seen.objectName, QString(dentaku::kErrorBoxName));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
  }

  void ErrorBoxNeverShowsAbort() {
    const OnModalBox onBox([](QWidget* box) { box->close(); });
    dentaku::ShowErrorBox(kTitle, dentaku::EAbort("silent"));
    QCoreApplication::processEvents();
    QVERIFY(!onBox.Seen());
  }

  // The failing command leaves the entry as it was and the window active again.
  void ErrorBoxGivesWindowBack() {
    dentaku::DesktopShell shell(kTitle);
    HostWindow host([&] { shell.ReportFailure(dentaku::EConvertError::ForText("abc")); },
                    /*goesOn=*/false);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    bool hostDisabled = false;
    const OnModalBox onBox([&](QWidget* box) {
      hostDisabled = !host.isEnabled() || QApplication::activeModalWidget() != &host;
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(host.button, Qt::LeftButton);
    QVERIFY(onBox.Seen());
    QVERIFY(hostDisabled);
    QTRY_COMPARE(QApplication::activeWindow(), &host);
    QCOMPARE(QApplication::focusWidget(), host.button);
    QCOMPARE(host.entry->text(), QStringLiteral("abc"));
  }

  void NoticeBoxShowsTextAsItStands() {
    dentaku::NoticeBox box(kTitle, kNotice);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto* text = box.findChild<QLabel*>(dentaku::NoticeBox::kTextName);
    const auto buttons = box.findChildren<QPushButton*>();
    QCOMPARE(box.windowTitle(), kTitle);
    QCOMPARE(text->text(), kNotice);
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // No icon: the text is the only label, and it holds no picture.
    QCOMPARE(box.findChildren<QLabel*>().size(), 1);
    QVERIFY(text->pixmap().isNull());
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->text(), QStringLiteral("OK"));
    QVERIFY(buttons.front()->isDefault());
    QCOMPARE(QApplication::focusWidget(), buttons.front());
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    // Fixed size frame with a close box only.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowContextHelpButtonHint)));
    // One line, the button centred under it.
    QVERIFY(text->height() < 2 * text->fontMetrics().lineSpacing());
    const QRect ok = buttons.front()->geometry();
    QVERIFY(qAbs(ok.center().x() - box.rect().center().x()) <= 1);
    QVERIFY(ok.top() >= text->geometry().bottom());
  }

  void NoticeBoxWrapsAndCentresOnScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << kNotice;
    QTest::newRow("long") << QStringLiteral("割れません ").repeated(200);
  }
  void NoticeBoxWrapsAndCentresOnScreen() {
    QFETCH(QString, text);
    dentaku::NoticeBox box(kTitle, text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->geometry();
    QVERIFY(box.findChild<QLabel*>(dentaku::NoticeBox::kTextName)->width() <= screen.width() / 2);
    const QRect frame = box.frameGeometry();
    QVERIFY(frame.left() >= screen.left());
    QVERIFY(frame.top() >= screen.top());
    if (frame.height() < screen.height()) {
      QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
      QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }
  }

  // Every way out ends the box alike: the command goes on, and the window that was
  // active has the activation back, its focus on the button that was pressed.
  void NoticeBoxClosesEveryWay_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("Enter") << CloseWay::Enter;
    QTest::newRow("Esc") << CloseWay::Escape;
    QTest::newRow("Space") << CloseWay::Space;
    QTest::newRow("click on OK") << CloseWay::Click;
    QTest::newRow("close request") << CloseWay::CloseRequest;
  }
  void NoticeBoxClosesEveryWay() {
    QFETCH(CloseWay, way);
    dentaku::DesktopShell shell(kTitle);
    HostWindow host([&] { shell.ShowNotice(kNotice); });
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QString seenText;
    const OnModalBox onBox([&](QWidget* box) {
      seenText = box->findChild<QLabel*>(dentaku::NoticeBox::kTextName)->text();
      CloseNotice(box, way);
    });
    QTest::mouseClick(host.button, Qt::LeftButton);
    QVERIFY(onBox.Seen());
    QCOMPARE(seenText, kNotice);
    QCOMPARE(host.entry->text(), QStringLiteral("went on"));
    QTRY_COMPARE(QApplication::activeWindow(), &host);
    QCOMPARE(QApplication::focusWidget(), host.button);
  }
};

QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
