#include "shell/message_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "accessibility/blocked_window.h"
#include "stop_icon.h"
#include "utf16/surrogate_pairs.h"
#include "window/accessible_role.h"
#include "window/form_fonts.h"

namespace dentaku {

namespace {

// A label wraps only where a line may break; a long run without one (a pasted entry of
// digits) gets invisible break opportunities, so it wraps instead of running off the box.
QString WithBreakOpportunities(const QString& text) {
  constexpr qsizetype kLongestRun = 32;
  constexpr QChar kZeroWidthSpace = u'\u200B';
  QString shown;
  shown.reserve(text.size());
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestRun && !SplitsSurrogatePair(text, i)) {
      shown += kZeroWidthSpace;
      run = 1;
    }
    shown += c;
  }
  return shown;
}

// The window a box belongs to: the active one or, where none is (a compositor that gave
// the program no focus, a press by an assistive tool), the program's own window.
QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && window->windowType() == Qt::Window;
  });
  return main == windows.end() ? nullptr : *main;
}

}  // namespace

MessageDialog::MessageDialog(const QString& title, const QString& text, Icon icon, OkText okText,
                             QWidget* owner)
    // The fixed-size hint gives Windows' dialog frame in place of the resizing one.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text_(new QLabel(WithBreakOpportunities(text), this)) {
  // Screen readers announce an alert with its text as soon as it appears. Installed
  // before the title is set, which makes Qt 6.8 build the box's interface for good.
  InstallAccessibleRole<MessageDialog, QAccessible::AlertMessage>();
  setWindowTitle(title);
  setFont(MessageFont());
  setWindowModality(Qt::ApplicationModal);
  // No icon in the title bar; a null icon would fall back to the application's.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));

  // The text may carry the user's entry: never read it as markup.
  text_->setObjectName(kTextName);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setAccessibleName(text);  // read out without the break opportunities

  auto* buttons = new QDialogButtonBox(this);
  buttons->setCenterButtons(true);
  ok_ = okText == OkText::Literal
            ? buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
            : buttons->addButton(QDialogButtonBox::Ok);
  ok_->setObjectName(kButtonName);
  ok_->setDefault(true);
  // A theme's icon on the standard button would set the two boxes' buttons apart.
  ok_->setIcon(QIcon());
  // Wide enough that the title bar can still show the caption beside its buttons.
  constexpr int kTitleBarButtons = 96;
  buttons->setMinimumWidth(fontMetrics().horizontalAdvance(title) + kTitleBarButtons);
  // Enter and Space click the button; Esc, the close box and Alt+F4 reject the dialog.
  // Every way ends the box alike.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* content = new QHBoxLayout;
  if (icon == Icon::Stop) {
    auto* picture = new QLabel(this);
    picture->setObjectName(kIconName);
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(StopIcon(*this, extent));
    picture->setAlignment(Qt::AlignTop);
    content->addWidget(picture);
  }
  // Left as well as top: a wider box (a long caption) must not centre the text.
  content->addWidget(text_, 1, Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(content);
  layout->addWidget(buttons);
  // Just large enough for its content, and not resizable.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageDialog::Run(const char* name, const QString& title, const QString& text, Icon icon,
                        OkText okText) {
  // Qt restores the focus inside that window by itself; the activation is ours to give
  // back, whichever way the box closed.
  const QPointer<QWidget> active = QApplication::activeWindow();
  QWidget* owner = OwnerWindow();
  MessageDialog box(title, text, icon, okText, owner);
  box.setObjectName(name);
  if (owner) {
    box.setScreen(owner->screen());
    owner->installEventFilter(&box);
  }
  box.ShowAndWait();
  if (active && active->isVisible()) active->activateWindow();
}

void MessageDialog::ShowAndWait() {
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  AnnounceAvailabilityAround(*this);
  loop.exec(QEventLoop::DialogExec);
  AnnounceAvailabilityAround(*this);
}

void MessageDialog::ShowAgain() {
  // A compositor may hide a box without telling (xdg-shell reports no minimised state);
  // only a box mapped afresh is sure to be shown again.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  hide();
  show();
  raise();
  activateWindow();
}

void MessageDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Some window managers offer a minimise button despite the hints; a minimised modal
  // box would leave the program blocked with nothing to click, so it comes straight back.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    activateWindow();
  }
  // An X11 window manager frames the box only after it is shown, so it was centred
  // without its frame, half a title bar too high; by its activation the frame is known.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !placedWithFrame_)
    PlaceOnScreen();
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
  // The blocked owner became active while the box is up: whatever hid the box, the user
  // is looking for it.
  if (watched == parentWidget() && event->type() == QEvent::WindowActivate && isVisible() &&
      !isActiveWindow())
    ShowAgain();
  return QDialog::eventFilter(watched, event);
}

void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen();
  ok_->setFocus(Qt::ActiveWindowFocusReason);
}

void MessageDialog::PlaceOnScreen() {
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!target) return;
  const QRect area = target->geometry();
  // As wide as the text's longest line, wrapped within half the screen.
  const int widest = area.width() / 2;
  const QRect natural = text_->fontMetrics().boundingRect(QRect(0, 0, widest, area.height()),
                                                          Qt::TextWordWrap, text_->text());
  text_->setFixedWidth(std::min(widest, natural.width() + 1));
  adjustSize();
  // The window's own margins: the widget's frame geometry lags behind until it moves.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  placedWithFrame_ = !frame.isNull();
  const QSize size = this->size().grownBy(frame);
  const int x = std::max(area.left(), area.left() + (area.width() - size.width()) / 2);
  const int y = std::max(area.top(), area.top() + (area.height() - size.height()) / 2);
  // The client area's place, from the same margins: move() would take the frame from
  // the widget's own account of it, which may still say there is none.
  setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), this->size()));
}

}  // namespace dentaku
