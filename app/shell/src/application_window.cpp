// The application window where the desktop has none of its own kind: the main window
// alone stands for the program, labelled by its icon text.

#include "shell/application_window.h"

#include <QWidget>

namespace dentaku {

class ApplicationWindow::Native {};

ApplicationWindow::ApplicationWindow(const QString& title) : title_(title) {}

ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::Own(QWidget& mainWindow) {
  // Taskbars label the window by its icon text: the title, while the caption is "Form1".
  mainWindow.setWindowIconText(title_);
}

bool MinimiseProgramOf(QWidget&) {
  return false;
}

}  // namespace dentaku
