#pragma once
// The window that stands for the whole program on the Windows desktop: a top-level
// window of zero size at the centre of the screen whose text is the application title.
// It owns the main window, and through it the boxes, and so carries the program's one
// taskbar button; minimising the main window minimises the program, and closing the
// application window from the taskbar closes the main window. Elsewhere there is no
// such window, and the desktop labels the main window by its icon text. It knows
// nothing of what the main window shows.

#include <QString>
#include <memory>

class QWidget;

namespace dentaku {

class ApplicationWindow {
 public:
  explicit ApplicationWindow(const QString& title);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  // Takes the main window as its own, before that is first shown. Closing the main
  // window ends the event loop, as it does where there is no application window.
  void Own(QWidget& mainWindow);

  class Native;

 private:
  QString title_;
  std::unique_ptr<Native> native_;  // Windows only
};

// Where an application window owns the window, minimises the whole program in its place,
// and shows the window once the program is restored; false elsewhere.
bool MinimiseProgramOf(QWidget& window);

}  // namespace dentaku
