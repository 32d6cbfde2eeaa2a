#pragma once
// The calculator's main window: an entry field and six buttons whose handlers only
// forward to the calculator commands. It holds no calculator state of its own.

#include <QWidget>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "entry_field/tedit.h"
#include "window/shell_services.h"

class QPushButton;

namespace dentaku {

struct ControlDescription;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  using Handler = void (TForm1::*)(QObject* sender);

  explicit TForm1(ShellServices& shell, CalculatorState& state = ProcessCalculatorState(),
                  QWidget* parent = nullptr);

  // Filled by name from the built controls; owned by the form.
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  TEdit* Edit1 = nullptr;

  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);
  void Button3Click(QObject* sender);
  void Button4Click(QObject* sender);
  void Button5Click(QObject* sender);
  void Button6Click(QObject* sender);
  void FormActivate(QObject* sender);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Building from the form description, in this order.
  int ApplyWindowProperties();
  QWidget* BuildClientArea();
  void BuildControls(QWidget& canvas, int textHeight);
  QWidget* BuildControl(const ControlDescription& description, QWidget& canvas, int textHeight);
  void ApplyTabOrder();
  void BindMembers();
  void PlaceWindow();

  void Run(Command command);
  // Every event of the form reaches its handler through here; the one place where a
  // failed command is caught and handed to the shell.
  void Dispatch(Handler handler, QObject* sender);
  void FirstActivation();
  void FitOuterSize();

  ShellServices& shell_;
  CalculatorState& state_;
  bool activated_ = false;
  bool outerSizeFitted_ = false;
};

}  // namespace dentaku
