#include "window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

#include "entry_field/tedit.h"
#include "entry_view.h"
#include "tbutton.h"
#include "window/accessible_role.h"
#include "window/form_description.h"
#include "window/form_fonts.h"

#ifdef Q_OS_WIN
#include "native_frame.h"
#endif

namespace dentaku {

namespace {

template <class Control>
Control* Bound(const QObject& form, std::string_view name) {
  auto* control = form.findChild<Control*>(QString::fromUtf8(name));
  if (!control) throw std::logic_error("form description lacks " + std::string(name));
  return control;
}

// The form's buttons by their names in the form description, with the member that holds
// each and its click handler. What a click runs is the description's alone.
struct ButtonBinding {
  std::string_view name;
  QPushButton* TForm1::*member;
  TForm1::Handler onClick;
};
constexpr std::array<ButtonBinding, 6> kButtonBindings = {{
    {"Button1", &TForm1::Button1, &TForm1::Button1Click},
    {"Button2", &TForm1::Button2, &TForm1::Button2Click},
    {"Button3", &TForm1::Button3, &TForm1::Button3Click},
    {"Button4", &TForm1::Button4, &TForm1::Button4Click},
    {"Button5", &TForm1::Button5, &TForm1::Button5Click},
    {"Button6", &TForm1::Button6, &TForm1::Button6Click},
}};

// Each button of the description, with a command, has one binding of its own.
constexpr bool BindsEachButtonOnce() {
  for (const ControlDescription& control : kForm1Controls) {
    if (control.kind != ControlKind::Button) continue;
    const auto bound = std::ranges::find(kButtonBindings, control.name, &ButtonBinding::name);
    if (!control.onClick || bound == kButtonBindings.end() ||
        std::ranges::count(kButtonBindings, bound->onClick, &ButtonBinding::onClick) != 1)
      return false;
  }
  return std::ranges::count(kForm1Controls, ControlKind::Button, &ControlDescription::kind) ==
         std::ssize(kButtonBindings);
}
static_assert(BindsEachButtonOnce(), "each button of the form description is bound, once");
static_assert(std::ranges::find(kForm1Controls, ControlKind::Edit, &ControlDescription::kind)
                      ->height == kDesignedTextHeight + kEntryBorderAllowance,
              "Edit1's stored height is its height at the designed text height");

const ButtonBinding& BindingOf(std::string_view button) {
  return *std::ranges::find(kButtonBindings, button, &ButtonBinding::name);
}

// What a click handler runs: the command the form description gives its button.
Command ClickCommand(TForm1::Handler handler) {
  const std::string_view button =
      std::ranges::find(kButtonBindings, handler, &ButtonBinding::onClick)->name;
  return *std::ranges::find(kForm1Controls, button, &ControlDescription::name)->onClick;
}

// Holds the controls. A key that no control used ends here: the scroll area would
// otherwise scroll the view with it while the entry or a button has the focus.
class Canvas : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

}  // namespace

TForm1::TForm1(ShellServices& shell, CalculatorState& state, QWidget* parent)
    : QWidget(parent), shell_(shell), state_(state) {
  const int textHeight = ApplyWindowProperties();
  BuildControls(*BuildClientArea(), textHeight);
  ApplyTabOrder();
  BindMembers();
  PlaceWindow();
}

// The window's own properties; its font decides the density ratio, which is returned
// as the measured text height.
int TForm1::ApplyWindowProperties() {
  // A frame, installed before anything asks for the window's interface: Qt keeps the
  // first one it makes, and Qt 6.8 makes it as soon as the title is set.
  InstallAccessibleRole<TForm1, QAccessible::Window>();
  setObjectName(QString::fromUtf8(kForm1Window.name));
  setWindowTitle(QString::fromUtf8(kForm1Window.caption));
  // Named by its caption, also while minimised, when Qt would name it by the icon text.
  setAccessibleName(windowTitle());
  InstallFormFontSubstitutes();
  setFont(WindowFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  return TextHeight(font());
}

// The client area scrolls over a canvas that holds the controls at fixed places, so
// resizing never moves them and a small window gets scroll bars.
QWidget* TForm1::BuildClientArea() {
  auto* client = new QScrollArea(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFrameShape(QFrame::NoFrame);
  client->setFocusPolicy(Qt::NoFocus);
  client->viewport()->setAutoFillBackground(false);
  auto* canvas = new Canvas;
  canvas->setObjectName(QStringLiteral("Canvas"));
  client->setWidget(canvas);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(client);
  return canvas;
}

// The controls in creation order; the canvas takes their extent.
void TForm1::BuildControls(QWidget& canvas, int textHeight) {
  QRect extent;
  for (const ControlDescription& description : kForm1Controls)
    extent |= BuildControl(description, canvas, textHeight)->geometry();
  canvas.setFixedSize(extent.right() + 1, extent.bottom() + 1);
}

QWidget* TForm1::BuildControl(const ControlDescription& description, QWidget& canvas,
                              int textHeight) {
  QWidget* control = nullptr;
  int height = Scaled(description.height, textHeight);
  if (description.kind == ControlKind::Edit) {
    control = new TEdit(&canvas);
    height = textHeight + kEntryBorderAllowance;
  } else {
    auto* button = new TButton(&canvas);
    button->setText(QString::fromUtf8(description.caption));
    button->setFont(ButtonFont(textHeight));
    if (description.onClick) {
      const Handler handler = BindingOf(description.name).onClick;
      // A box blocks the window's input but not an assistive tool's press, which would
      // start a command inside the one that waits for the box.
      connect(button, &QPushButton::clicked, this, [this, handler, button] {
        if (!QApplication::activeModalWidget()) Dispatch(handler, button);
      });
    }
    control = button;
  }
  control->setObjectName(QString::fromUtf8(description.name));
  control->setAccessibleName(QString::fromUtf8(description.accessibleName));
  control->setAccessibleDescription(QString::fromUtf8(description.accessibleDescription));
  control->setGeometry(Scaled(description.left, textHeight), Scaled(description.top, textHeight),
                       Scaled(description.width, textHeight), height);
  return control;
}

// The tab order, as the description numbers it.
void TForm1::ApplyTabOrder() {
  auto byTabOrder = kForm1Controls;
  std::sort(byTabOrder.begin(), byTabOrder.end(),
            [](const auto& a, const auto& b) { return a.tabOrder < b.tabOrder; });
  for (std::size_t i = 1; i < byTabOrder.size(); ++i)
    setTabOrder(Bound<QWidget>(*this, byTabOrder[i - 1].name),
                Bound<QWidget>(*this, byTabOrder[i].name));
}

// The members, by name.
void TForm1::BindMembers() {
  Edit1 = Bound<TEdit>(*this, "Edit1");
  for (const ButtonBinding& button : kButtonBindings)
    this->*button.member = Bound<QPushButton>(*this, button.name);
}

// Place and size: the client area a usual frame leaves of the outer size, until the
// window system reports the real frame (FitOuterSize).
void TForm1::PlaceWindow() {
  move(kForm1Window.left, kForm1Window.top);
  resize(kForm1Window.width - 2 * kForm1Window.usualBorder,
         kForm1Window.height - 2 * kForm1Window.usualBorder - kForm1Window.usualTitleBar);
}

void TForm1::Button1Click(QObject*) {
  Run(ClickCommand(&TForm1::Button1Click));
}
void TForm1::Button2Click(QObject*) {
  Run(ClickCommand(&TForm1::Button2Click));
}
void TForm1::Button3Click(QObject*) {
  Run(ClickCommand(&TForm1::Button3Click));
}
void TForm1::Button4Click(QObject*) {
  Run(ClickCommand(&TForm1::Button4Click));
}
void TForm1::Button5Click(QObject*) {
  Run(ClickCommand(&TForm1::Button5Click));
}
void TForm1::Button6Click(QObject*) {
  Run(ClickCommand(&TForm1::Button6Click));
}

void TForm1::FormActivate(QObject*) {
  EntryView(*Edit1, shell_).WriteDisplay("0");
}

void TForm1::Run(Command command) {
  EntryView view(*Edit1, shell_);
  RunCommand(command, state_, view);
}

void TForm1::Dispatch(Handler handler, QObject* sender) {
  // A click on a window that was never active activates it first.
  if (!activated_) FirstActivation();
  try {
    (this->*handler)(sender);
  } catch (const std::exception& failure) {  // the calculator's Exception family among them
    shell_.ReportFailure(failure);
  }
}

void TForm1::FirstActivation() {
  if (activated_) return;
  activated_ = true;
  // 1. With no control chosen yet the first tab stop takes the focus; a button that a
  //    mouse press chose keeps it.
  if (!focusWidget()) Edit1->setFocus(Qt::ActiveWindowFocusReason);
  // 2. The activation handler.
  Dispatch(&TForm1::FormActivate, this);
  // 3. The entry selects its whole text on taking the focus other than by the mouse;
  //    the focus came before the text, so the selection is made here.
  if (focusWidget() == Edit1) Edit1->selectAll();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FirstActivation();
  QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitOuterSize();
}

void TForm1::FitOuterSize() {
  if (outerSizeFitted_ || windowState() != Qt::WindowNoState || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;  // no frame reported (yet)
  outerSizeFitted_ = true;
#ifdef Q_OS_WIN
  // Windows counts invisible resize borders into the outer rectangle, which Qt's frame
  // leaves out: the client area is placed inside Windows' own frame.
  setGeometry(QRect(kForm1Window.left, kForm1Window.top, kForm1Window.width, kForm1Window.height)
                  .marginsRemoved(NativeFrameMargins(*this)));
#else
  resize(QSize(kForm1Window.width, kForm1Window.height) - frame);
#endif
}

}  // namespace dentaku
