#pragma once
// The notice box: a text as it stands and one "OK" button under the application title,
// modal, centred on the screen of the last active window. It knows nothing of what the
// notice is about.

#include <QDialog>

class QLabel;
class QPushButton;

namespace dentaku {

class NoticeBox : public QDialog {
  Q_OBJECT

 public:
  // Names by which tests find the box and its parts.
  static constexpr char kName[] = "NoticeBox";
  static constexpr char kTextName[] = "NoticeText";
  static constexpr char kButtonName[] = "NoticeOk";

  NoticeBox(const QString& title, const QString& text);

  // Shows the box modally and returns once it has closed, whichever way.
  static void Show(const QString& title, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Centred on the screen of the last active window, never above or left of its edge.
  void PlaceOnScreen();

  QLabel* text_;
  QPushButton* ok_;
};

}  // namespace dentaku
