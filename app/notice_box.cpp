#include "notice_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "activation_keeper.h"

namespace dentaku {

NoticeBox::NoticeBox(const QString& title, const QString& text)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      text_(new QLabel(text, this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(kName);
  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose, false);

  text_->setObjectName(kTextName);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ok_->setObjectName(kButtonName);
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  // Enter and Space click the button; Esc, the close box and Alt+F4 reject the dialog:
  // every way ends the box alike.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  // Just large enough for its content, and not resizable.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void NoticeBox::Show(const QString& title, const QString& text) {
  const ActivationKeeper keeper;
  NoticeBox box(title, text);
  if (keeper.Window()) box.setScreen(keeper.Window()->screen());
  box.exec();
}

void NoticeBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen();
  ok_->setFocus(Qt::ActiveWindowFocusReason);
}

void NoticeBox::PlaceOnScreen() {
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!target) return;
  const QRect area = target->geometry();
  // As wide as the text's longest line, wrapped within half the screen.
  const int widest = area.width() / 2;
  const QRect natural = text_->fontMetrics().boundingRect(QRect(0, 0, widest, area.height()),
                                                          Qt::TextWordWrap, text_->text());
  text_->setFixedWidth(std::min(widest, natural.width() + 1));
  adjustSize();
  const QSize size = frameGeometry().size();
  const int x = std::max(area.left(), area.left() + (area.width() - size.width()) / 2);
  const int y = std::max(area.top(), area.top() + (area.height() - size.height()) / 2);
  move(x, y);
}

}  // namespace dentaku
