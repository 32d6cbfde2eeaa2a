// The error box and the notice box as the user meets them: caption, icon, text,
// buttons, modality, placement, every way of closing, and what the window is left with.

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "calculator/failures.h"
#include "host_window.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "shell/message_dialog.h"
#include "window/form_fonts.h"

using Failure = std::shared_ptr<const std::exception>;
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(dentaku::MessageDialog::Icon)

namespace {

const QString kTitle = QStringLiteral("Sample");
const QString kNotice = QStringLiteral("0で割れません。");

// The stop sign of Windows' own message boxes at the system's icon size, which a box's
// is at 96 dpi; none elsewhere.
QImage WindowsStopSign() {
#ifdef Q_OS_WIN
  return QImage::fromHICON(LoadIcon(nullptr, IDI_HAND)).convertToFormat(QImage::Format_ARGB32);
#else
  return {};
#endif
}

// What the user can see of a box, taken while it is up.
struct SeenBox {
  QString objectName, title, text, buttonText;
  Qt::TextFormat format = Qt::AutoText;
  bool hasIcon = false;
  qsizetype buttonCount = 0;
  bool buttonIsDefault = false;
  Qt::WindowModality modality = Qt::NonModal;
  bool fixedSize = false;
  // What a screen reader finds: an alert named by the caption, the message as a label.
  QAccessible::Role role = QAccessible::NoRole;
  QString accessibleName, accessibleText;
};

SeenBox LookAt(QWidget* box) {
  SeenBox seen;
  auto* text = box->findChild<QLabel*>(dentaku::MessageDialog::kTextName);
  const auto* icon = box->findChild<QLabel*>(dentaku::MessageDialog::kIconName);
  const auto buttons = box->findChildren<QPushButton*>();
  seen.objectName = box->objectName();
  seen.title = box->windowTitle();
  // Break opportunities for long runs are no part of the text the user reads.
  seen.text = text ? text->text().remove(QChar(0x200B)) : QString();
  seen.format = text ? text->textFormat() : Qt::AutoText;
  seen.hasIcon = icon && !icon->pixmap().isNull();
  seen.buttonCount = buttons.size();
  seen.buttonText = buttons.isEmpty() ? QString() : buttons.front()->text();
  seen.buttonIsDefault = !buttons.isEmpty() && buttons.front()->isDefault();
  seen.modality = box->windowModality();
  seen.fixedSize = box->minimumSize() == box->maximumSize();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  seen.role = accessible->role();
  seen.accessibleName = accessible->text(QAccessible::Name);
  if (text)
    seen.accessibleText = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
  return seen;
}

// Asks for a box's interface as soon as its title changes, as Qt 6.8 does and an
// assistive tool may. Qt keeps the first interface it makes, so a role installed any
// later is lost, on every Qt.
class AskOnTitleChange : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) QAccessible::queryAccessibleInterface(watched);
    return false;
  }
};

enum class CloseWay { Enter, Escape, Space, Click, CloseRequest };

void CloseNotice(QWidget* box, CloseWay way) {
  auto* ok = box->findChild<QPushButton*>(dentaku::MessageDialog::kButtonName);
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

// A row for each box, by the icon that tells them apart.
void BothBoxes() {
  QTest::addColumn<dentaku::MessageDialog::Icon>("icon");
  QTest::newRow("notice") << dentaku::MessageDialog::Icon::None;
  QTest::newRow("error") << dentaku::MessageDialog::Icon::Stop;
}

// Puts icons on dialog buttons, as the usual X11 desktop themes do.
class DialogButtonIconStyle : public QProxyStyle {
 public:
  DialogButtonIconStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The application's style while it lives, Fusion again afterwards.
class ApplicationStyle {
 public:
  explicit ApplicationStyle(QStyle* style) { QApplication::setStyle(style); }
  ~ApplicationStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }
  ApplicationStyle(const ApplicationStyle&) = delete;
  ApplicationStyle& operator=(const ApplicationStyle&) = delete;
};

}  // namespace

Q_DECLARE_METATYPE(CloseWay)

class BoxesTest : public QObject {
  Q_OBJECT

  AskOnTitleChange askOnTitleChange_;

 private slots:
  // Before the first box of this process is built, by the first row below.
  void initTestCase() { qApp->installEventFilter(&askOnTitleChange_); }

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
    QTest::newRow("long run") << Failure(std::make_shared<dentaku::EConvertError>(
                                     dentaku::EConvertError::ForText(std::string(100, '9'))))
                              << "'" + QString(100, u'9') + "' は浮動小数点数ではありません.";
  }
  void ErrorBoxShowsFailure() {
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    SeenBox seen;
    const OnModalBox onBox([&](QWidget* box) {
      seen = LookAt(box);
      QTest::keyClick(box, Qt::Key_Return);
    });
    dentaku::DesktopShell(kTitle).ReportFailure(*failure);
    QVERIFY(onBox.Seen());
    QCOMPARE(seen.objectName, QString(dentaku::kErrorBoxName));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(seen.hasIcon);
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.buttonIsDefault);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.fixedSize);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.accessibleName, kTitle);
    QCOMPARE(seen.accessibleText, text);
  }

  // On Windows the system's own stop sign, whatever the theme's stock icon for an error
  // is (wine's is a page).
  void ErrorBoxShowsWindowsStopSign() {
    const QImage stop = WindowsStopSign();
    if (stop.isNull()) QSKIP("Windows' own stop sign");
    const dentaku::MessageDialog box(kTitle, kNotice, dentaku::MessageDialog::Icon::Stop,
                                     dentaku::MessageDialog::OkText::Translated);
    const auto* icon = box.findChild<QLabel*>(dentaku::MessageDialog::kIconName);
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), stop);
  }

  void ErrorBoxNeverShowsAbort() {
    const OnModalBox onBox([](QWidget* box) { box->close(); });
    dentaku::DesktopShell(kTitle).ReportFailure(dentaku::EAbort("silent"));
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
    int clicksWhileUp = 0;
    const OnModalBox onBox([&](QWidget* box) {
      // A click through the window system, as a person's would be, while the box is up.
      QSignalSpy clicks(host.button, &QPushButton::clicked);
      const QPoint centre = host.button->mapTo(&host, host.button->rect().center());
      QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, centre);
      QCoreApplication::processEvents();
      clicksWhileUp = static_cast<int>(clicks.count());
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(host.button, Qt::LeftButton);
    QVERIFY(onBox.Seen());
    QCOMPARE(clicksWhileUp, 0);
    QTRY_COMPARE(QApplication::activeWindow(), &host);
    QCOMPARE(QApplication::focusWidget(), host.button);
    QCOMPARE(host.entry->text(), QStringLiteral("abc"));
  }

  // A window manager may offer to minimise a box; a modal box out of sight would leave
  // nothing to click.
  void MinimisedBoxComesBack() {
    bool minimisedAfter = true;
    const OnModalBox onBox([&](QWidget* box) {
      box->setWindowState(Qt::WindowMinimized);
      minimisedAfter = box->isMinimized();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    dentaku::DesktopShell(kTitle).ShowNotice(kNotice);
    QVERIFY(onBox.Seen());
    QVERIFY(!minimisedAfter);
  }

  // The box is the transient child of the window it blocks, so that compositors attach
  // it there; of the active window, or of the program's window where none is active.
  void BoxBelongsToTheWindow_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("active window") << true;
    QTest::newRow("no window active") << false;
  }
  void BoxBelongsToTheWindow() {
    QFETCH(bool, active);
    dentaku::DesktopShell shell(kTitle);
    HostWindow host([&] { shell.ShowNotice(kNotice); });
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    host.show();
    if (active) {
      host.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&host));
    } else {
      other.hide();
      QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    }
    QWindow* transientParent = nullptr;
    const OnModalBox onBox([&](QWidget* box) {
      transientParent = box->windowHandle()->transientParent();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    host.button->click();
    QVERIFY(onBox.Seen());
    QCOMPARE(transientParent, host.windowHandle());
  }

  // Where the window system hides a box without telling (a compositor's minimise), the
  // user clicks the blocked window: the box is shown again, in front and active, and
  // the command still waits for it.
  void BlockedWindowActivatedShowsBoxAgain() {
    dentaku::DesktopShell shell(kTitle);
    HostWindow host([&] { shell.ShowNotice(kNotice); });
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    bool boxActiveAgain = false;
    std::unique_ptr<OnModalBox> stillUp;
    QString entryWhileUp;
    const OnModalBox onBox([&](QWidget* box) {
      QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
      host.activateWindow();
      const bool hostActivated = QTest::qWaitFor([&] {
        return std::any_of(focus.begin(), focus.end(), [&](const QList<QVariant>& arguments) {
          return arguments.at(0).value<QWindow*>() == host.windowHandle();
        });
      });
      boxActiveAgain = hostActivated && QTest::qWaitFor([&] {
                         return box->isVisible() && QApplication::activeWindow() == box;
                       });
      // Back in the box's own loop, the box is still up and the command still waits.
      stillUp = std::make_unique<OnModalBox>([&](QWidget* again) {
        entryWhileUp = host.entry->text();
        QTest::keyClick(again, Qt::Key_Escape);
      });
    });
    QTest::mouseClick(host.button, Qt::LeftButton);
    QVERIFY(onBox.Seen());
    QVERIFY(boxActiveAgain);
    QVERIFY(stillUp->Seen());
    QCOMPARE(entryWhileUp, QStringLiteral("abc"));
    QCOMPARE(host.entry->text(), QStringLiteral("went on"));
    QTRY_COMPARE(QApplication::activeWindow(), &host);
  }

  void NoticeBoxShowsTextAsItStands() {
    SeenBox seen;
    const OnModalBox onBox([&](QWidget* box) {
      seen = LookAt(box);
      QTest::keyClick(box, Qt::Key_Return);
    });
    dentaku::DesktopShell(kTitle).ShowNotice(kNotice);
    QVERIFY(onBox.Seen());
    QCOMPARE(seen.objectName, QString(dentaku::kNoticeBoxName));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, kNotice);
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(!seen.hasIcon);
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.buttonText, QStringLiteral("OK"));
    QVERIFY(seen.buttonIsDefault);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.fixedSize);
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.accessibleName, kTitle);
    QCOMPARE(seen.accessibleText, kNotice);
  }

  // The frame both boxes share: a close box only; the text on one line when it fits,
  // otherwise wrapped within half the screen; the button centred under it; the box
  // centred on the screen and never past its top-left edge.
  void BoxLaysOutOnScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("notice") << kNotice << true;
    QTest::newRow("words") << QStringLiteral("割れません ").repeated(200) << false;
    QTest::newRow("one long run of digits") << QStringLiteral("9").repeated(400) << false;
  }
  void BoxLaysOutOnScreen() {
    QFETCH(QString, text);
    QFETCH(bool, oneLine);
    dentaku::MessageDialog box(kTitle, text, dentaku::MessageDialog::Icon::Stop,
                               dentaku::MessageDialog::OkText::Translated);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto* label = box.findChild<QLabel*>(dentaku::MessageDialog::kTextName);
    const auto* ok = box.findChild<QPushButton*>(dentaku::MessageDialog::kButtonName);
    const QRect screen = box.screen()->geometry();
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowContextHelpButtonHint)));
    QVERIFY(label->width() <= screen.width() / 2);
    QCOMPARE(label->height() < 2 * label->fontMetrics().lineSpacing(), oneLine);
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(qAbs(ok->mapTo(&box, ok->rect().center()).x() - box.rect().center().x()) <= 1);
    const QRect frame = box.frameGeometry();
    QVERIFY(frame.left() >= screen.left());
    QVERIFY(frame.top() >= screen.top());
    QVERIFY(frame.right() <= screen.right());
    if (frame.height() < screen.height())
      QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
  }

  // A long run without a break (a pasted entry) gets invisible break opportunities,
  // never between the halves of a surrogate pair.
  void LongRunBreaksOutsidePairs() {
    const QString text = "1" + QString::fromUtf16(u"\U0001F600").repeated(100);
    dentaku::MessageDialog box(kTitle, text, dentaku::MessageDialog::Icon::None,
                               dentaku::MessageDialog::OkText::Literal);
    const auto* label = box.findChild<QLabel*>(dentaku::MessageDialog::kTextName);
    QVERIFY(label);
    const QString shown = label->text();
    QVERIFY(shown.contains(QChar(0x200B)));
    QCOMPARE(QString(shown).remove(QChar(0x200B)), text);
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown[i].isHighSurrogate())
        QVERIFY(i + 1 < shown.size() && shown[i + 1].isLowSurrogate());
    }
  }

  // The text keeps to the top left of its box, where a text wider than the caption
  // puts it, also when the caption or the button makes the box wider than the text.
  void TextSitsTopLeft_data() { BothBoxes(); }
  void TextSitsTopLeft() {
    QFETCH(dentaku::MessageDialog::Icon, icon);
    const auto textPlace = [icon](const QString& title, const QString& text) {
      dentaku::MessageDialog box(title, text, icon, dentaku::MessageDialog::OkText::Literal);
      box.show();
      const auto* label = box.findChild<QLabel*>(dentaku::MessageDialog::kTextName);
      return label ? label->pos() : QPoint(-1, -1);
    };
    const QPoint topLeft = textPlace(kTitle, kNotice.repeated(4));
    QCOMPARE(textPlace(kTitle, kNotice), topLeft);
    QCOMPARE(textPlace(kTitle.repeated(8), kNotice), topLeft);
  }

  // The error box's OK and the notice's look alike, whatever the desktop theme gives
  // standard buttons.
  void OkButtonsLookAlike() {
    const ApplicationStyle style(new DialogButtonIconStyle);
    dentaku::MessageDialog notice(kTitle, kNotice, dentaku::MessageDialog::Icon::None,
                                  dentaku::MessageDialog::OkText::Literal);
    dentaku::MessageDialog error(kTitle, kNotice, dentaku::MessageDialog::Icon::Stop,
                                 dentaku::MessageDialog::OkText::Translated);
    const auto* noticeOk = notice.findChild<QPushButton*>(dentaku::MessageDialog::kButtonName);
    const auto* errorOk = error.findChild<QPushButton*>(dentaku::MessageDialog::kButtonName);
    QVERIFY(noticeOk && errorOk);
    QVERIFY(noticeOk->icon().isNull());
    QVERIFY(errorOk->icon().isNull());
    QCOMPARE(errorOk->sizeHint(), noticeOk->sizeHint());
  }

  // Both boxes' text and button speak in the proportional Japanese face that stands in
  // for the form's, as the system's message font would be, at the desktop's size; not
  // in the fixed-pitch Gothic that a desktop's default face takes Japanese glyphs from.
  // Windows' own message font there.
  void BoxesSpeakInTheMessageFace_data() { BothBoxes(); }
  void BoxesSpeakInTheMessageFace() {
    QFETCH(dentaku::MessageDialog::Icon, icon);
    const dentaku::MessageDialog box(kTitle, kNotice, icon,
                                     dentaku::MessageDialog::OkText::Translated);
    const auto* text = box.findChild<QLabel*>(dentaku::MessageDialog::kTextName);
    const auto* ok = box.findChild<QPushButton*>(dentaku::MessageDialog::kButtonName);
    QVERIFY(text && ok);
#ifdef Q_OS_WIN
    const QString face = QFontInfo(QApplication::font()).family();
#else
    dentaku::InstallFormFontSubstitutes();
    const QString face = QFontInfo(dentaku::WindowFont()).family();
#endif
    for (const QWidget* part :
         {static_cast<const QWidget*>(text), static_cast<const QWidget*>(ok)}) {
      const QFontInfo shown(part->font());
      QCOMPARE(shown.family(), face);
      QVERIFY(!shown.fixedPitch());
      QCOMPARE(part->font().pointSizeF(), QApplication::font().pointSizeF());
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
      seenText = box->findChild<QLabel*>(dentaku::MessageDialog::kTextName)->text();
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
