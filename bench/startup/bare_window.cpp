// The yardstick for the start-up benchmark: a plain Qt window with the program's seven
// controls at their places and nothing else (no calculator, no shell, no icon).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

struct Control {
  const char* caption;
  int left, top, width, height;
};

// The main window's buttons, as its form description places them.
constexpr Control kButtons[] = {
    {"+", 24, 64, 81, 41},   {"-", 120, 64, 83, 41}, {"*", 24, 120, 81, 41},
    {"÷", 120, 120, 83, 41}, {"=", 24, 176, 81, 41}, {"クリア", 120, 176, 83, 41},
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setGeometry(192, 114, 216, 228);
  auto* entry = new QLineEdit(&window);
  entry->setGeometry(24, 24, 177, 20);
  for (const Control& c : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(c.caption), &window);
    button->setGeometry(c.left, c.top, c.width, c.height);
  }
  window.show();
  return application.exec();
}
