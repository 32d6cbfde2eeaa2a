#pragma once
// The frame both boxes share: a text wrapped within half the screen, an optional stop
// icon and one OK button that is default and cancel button at once, under the
// application title, application modal, fixed size, centred on the screen of the last
// active window, and attached to that window, which it never leaves blocked without a
// box in sight. It decides nothing about what it shows.

#include <QDialog>

class QLabel;
class QPushButton;

namespace dentaku {

class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Icon { None, Stop };
  // "OK" exactly, or the standard button's text in the user's language.
  enum class OkText { Literal, Translated };

  // Names by which tests find the parts of a box.
  static constexpr char kTextName[] = "BoxText";
  static constexpr char kIconName[] = "BoxIcon";
  static constexpr char kButtonName[] = "BoxOk";

  // The owner is the box's transient parent, which compositors attach it to.
  MessageDialog(const QString& title, const QString& text, Icon icon, OkText okText,
                QWidget* owner = nullptr);

  // Shows a box modally and returns once it has closed, whichever way; the window
  // that was active before gets the activation back.
  static void Run(const char* name, const QString& title, const QString& text, Icon icon,
                  OkText okText);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the box and waits until it is done; unlike exec(), hiding it ends nothing.
  void ShowAndWait();
  // Maps the box afresh, in front and active, wherever the window system left it.
  void ShowAgain();
  // Centred on its screen, never above or left of its edge.
  void PlaceOnScreen();

  QLabel* text_;
  QPushButton* ok_;
  // Whether the last placement knew the window manager's frame.
  bool placedWithFrame_ = false;
};

}  // namespace dentaku
