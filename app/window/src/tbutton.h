#pragma once
// A push button with the form's keyboard rules: Enter clicks at press and on each
// auto-repeat, the arrow keys walk the tab order. Space and the mouse stay Qt's own; the
// style draws the button, and the caption keeps its weight at every density.

#include <QPushButton>

namespace dentaku {

class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dentaku
