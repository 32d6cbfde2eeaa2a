// The yardstick for the benchmarks: a plain Qt window with the program's seven controls
// at their places and nothing else (no calculator, no shell, no icon). Its entry is a
// bare QLineEdit without a length limit, the floor a field built on it stands on; for
// the paste benchmark "+" shows the entry's head in a box captioned "bare" and "クリア"
// writes "0".

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <limits>

#include "window/form_description.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(dentaku::kForm1Window.caption));
  // The client area that the form opens with before the window system reports its frame.
  const dentaku::WindowDescription& form = dentaku::kForm1Window;
  window.setGeometry(form.left, form.top, form.width - 2 * form.usualBorder,
                     form.height - 2 * form.usualBorder - form.usualTitleBar);
  auto* entry = new QLineEdit(QStringLiteral("0"), &window);
  entry->setMaxLength(std::numeric_limits<int>::max());
  for (const dentaku::ControlDescription& c : dentaku::kForm1Controls) {
    QWidget* control = entry;
    if (c.kind == dentaku::ControlKind::Button) {
      auto* button = new QPushButton(QString::fromUtf8(c.caption), &window);
      if (c.onClick == dentaku::Command::Add)
        QObject::connect(button, &QPushButton::clicked, &window, [&window, entry] {
          QMessageBox::critical(&window, QStringLiteral("bare"), entry->text().left(400));
        });
      if (c.onClick == dentaku::Command::Clear)
        QObject::connect(button, &QPushButton::clicked, entry,
                         [entry] { entry->setText(QStringLiteral("0")); });
      control = button;
    }
    control->setGeometry(c.left, c.top, c.width, c.height);
  }
  window.show();
  entry->setFocus();
  entry->selectAll();
  return application.exec();
}
