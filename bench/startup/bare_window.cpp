// The yardstick for the start-up benchmark: a plain Qt window with the program's seven
// controls at their places and nothing else (no calculator, no shell, no icon).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "window/form_description.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(dentaku::kForm1Window.caption));
  window.setGeometry(192, 114, 216, 228);
  for (const dentaku::ControlDescription& c : dentaku::kForm1Controls) {
    QWidget* control = c.kind == dentaku::ControlKind::Edit
                           ? static_cast<QWidget*>(new QLineEdit(&window))
                           : new QPushButton(QString::fromUtf8(c.caption), &window);
    control->setGeometry(c.left, c.top, c.width, c.height);
  }
  window.show();
  return application.exec();
}
