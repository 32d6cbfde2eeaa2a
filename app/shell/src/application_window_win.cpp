// The application window on Windows. It is a Qt window, not one of a class of our own:
// Qt sets the owner of every window it shows from the window's transient parent, and
// drops an owner that is no window of Qt's. Qt gives a new window a size of its own, so
// the zero size is set on the native window.

#include <windows.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "shell/application_window.h"

namespace dentaku {

namespace {

HWND HandleOf(const QWindow& window) {
  return reinterpret_cast<HWND>(window.winId());
}

// The main window's own procedure, and the application window it reports to, kept on the
// main window as properties.
constexpr wchar_t kPreviousProcedure[] = L"dentaku.previousProcedure";
constexpr wchar_t kProgramWindow[] = L"dentaku.programWindow";

// Put in front of the main window's procedure (Win32's window subclassing). An owned
// window has no taskbar button to minimise to; its minimise box minimises the program,
// which hides the window with it. Qt sees this message only in the window's procedure.
LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kPreviousProcedure));
  const auto program = static_cast<HWND>(GetPropW(window, kProgramWindow));
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE && IsWindow(program))
    return SendMessageW(program, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(window, kPreviousProcedure);
    RemovePropW(window, kProgramWindow);
  }
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

}  // namespace

// Owns the main window and passes on to it what the taskbar does with the program; it
// draws nothing and holds nothing of the main window's.
class ApplicationWindow::Native final : public QWindow {
 public:
  explicit Native(const QString& title) {
    setObjectName(QStringLiteral("ApplicationWindow"));
    setTitle(title);
    // No frame, a system menu and a minimise box: what the taskbar offers for its button.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint);
    create();
    const QRect area = screen()->geometry();
    SetWindowPos(HandleOf(*this), nullptr, area.x() + area.width() / 2,
                 area.y() + area.height() / 2, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void Own(QWidget& mainWindow) {
    main_ = &mainWindow;
    // The owner is set when the main window is first shown; its native window now, so
    // that the minimise box can be taken over before then.
    const auto window = reinterpret_cast<HWND>(mainWindow.winId());
    mainWindow.windowHandle()->setTransientParent(this);
    SetPropW(window, kProgramWindow, HandleOf(*this));
    SetPropW(window, kPreviousProcedure,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWindowProcedure));
    mainWindow.installEventFilter(this);
  }

  // Minimised without the activation, as a minimised start asks; the main window waits.
  void MinimiseProgram() {
    showPending_ = true;
    showMinimized();
  }

 protected:
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
    if (eventType != "windows_generic_MSG") return false;
    const MSG& msg = *static_cast<const MSG*>(message);
    switch (msg.message) {
      case WM_SYSCOMMAND:
        if ((msg.wParam & 0xFFF0) != SC_RESTORE) return false;
        // Windows shows the windows it hid at the minimise; one that waited for the
        // restore shows now.
        *result = DefWindowProcW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        if (showPending_ && main_) main_->show();
        showPending_ = false;
        return true;
      case WM_CLOSE:  // from the taskbar
        if (main_) main_->close();
        *result = 0;
        return true;
      case WM_ACTIVATE:
        // The taskbar button activates this window; the user means the program's own.
        if (LOWORD(msg.wParam) != WA_INACTIVE && !HIWORD(msg.wParam))
          QMetaObject::invokeMethod(this, &Native::PassActivationOn, Qt::QueuedConnection);
        return false;
      default:
        return false;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == main_ && !event->spontaneous()) {
      // Shown after the main window: a start's show command is for the first window shown.
      if (event->type() == QEvent::Show && !isVisible())
        QMetaObject::invokeMethod(this, &Native::ShowWithoutActivation, Qt::QueuedConnection);
      // Closed: Qt ends the loop when the last window closes, and an owned one does not
      // count, so the program ends here as it does elsewhere.
      if (event->type() == QEvent::Hide && !main_->isVisible()) {
        hide();
        QCoreApplication::quit();
      }
    }
    return QWindow::eventFilter(watched, event);
  }

 private:
  void ShowWithoutActivation() {
    if (isVisible() || !main_ || !main_->isVisible()) return;
    setProperty("_q_showWithoutActivating", true);
    show();
    setProperty("_q_showWithoutActivating", QVariant());
  }

  void PassActivationOn() {
    const HWND window = HandleOf(*this);
    if (GetActiveWindow() != window || IsIconic(window)) return;
    if (QWindow* modal = QGuiApplication::modalWindow())
      modal->requestActivate();
    else if (main_ && main_->isVisible())
      main_->activateWindow();
  }

  QPointer<QWidget> main_;
  bool showPending_ = false;
};

ApplicationWindow::ApplicationWindow(const QString& title)
    : title_(title), native_(std::make_unique<Native>(title)) {}

ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::Own(QWidget& mainWindow) {
  native_->Own(mainWindow);
}

namespace {

ApplicationWindow::Native* ApplicationWindowOf(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return handle ? dynamic_cast<ApplicationWindow::Native*>(handle->transientParent()) : nullptr;
}

}  // namespace

bool MinimiseProgramOf(QWidget& window) {
  ApplicationWindow::Native* program = ApplicationWindowOf(&window);
  if (!program) return false;
  program->MinimiseProgram();
  return true;
}

}  // namespace dentaku
