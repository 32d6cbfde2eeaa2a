#pragma once
// A stand-in for the main window: an entry and a button whose click runs `command`
// and then writes "went on" into the entry, as a command does after its notice.

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

class HostWindow : public QWidget {
 public:
  explicit HostWindow(std::function<void()> command, bool goesOn = true)
      : entry(new QLineEdit(QStringLiteral("abc"), this)),
        button(new QPushButton(QStringLiteral("+"), this)) {
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, this, [this, command, goesOn] {
      command();
      if (goesOn) entry->setText(QStringLiteral("went on"));
    });
  }

  QLineEdit* entry;
  QPushButton* button;
};
