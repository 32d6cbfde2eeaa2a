#include "shell/held_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "detectable_auto_repeat.h"

namespace dentaku {

namespace {

// The physical key where the platform names it (X11 and Windows do), else Qt's key.
quint64 KeyIdentity(const QKeyEvent& key) {
  if (key.nativeScanCode() != 0) return (quint64{1} << 32) | key.nativeScanCode();
  return static_cast<quint32>(key.key());
}

}  // namespace

HeldKeys::HeldKeys(QGuiApplication& application) : QObject(&application) {
  AskForDetectableAutoRepeat();
  application.installEventFilter(this);
  // A key released while another application has the keyboard sends its release there.
  connect(&application, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) downIn_.clear();
          });
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Each key event reaches its window once, before the window hands it to a widget.
  if (!watched->isWindowType() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const quint64 id = KeyIdentity(*key);
  const auto down = downIn_.constFind(id);
  const bool held = down != downIn_.cend();
  // 1. A real release ends the hold, wherever it arrives.
  if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
    downIn_.remove(id);
    return false;
  }
  // 2. A fresh press starts one in the window that takes it.
  if (!held && type == QEvent::KeyPress && !key->isAutoRepeat()) {
    downIn_.insert(id, watched);
    return false;
  }
  // 3. All else is the held key repeating, which belongs to the window where it went
  //    down; elsewhere, or when it went down outside the program, it is dropped.
  if (!held || down.value() != watched) return true;
  if (key->isAutoRepeat()) return false;
  // 4. A repeat that came as a plain press (X11's detectable auto-repeat) is passed on
  //    flagged as what it is.
  QKeyEvent repeat(type, key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   /*autorep=*/true, key->count(), key->device());
  repeat.setTimestamp(key->timestamp());
  QCoreApplication::sendEvent(watched, &repeat);
  event->setAccepted(repeat.isAccepted());
  return true;
}

}  // namespace dentaku
