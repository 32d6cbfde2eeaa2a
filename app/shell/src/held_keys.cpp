#include "shell/held_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "detectable_auto_repeat.h"

namespace dentaku {

namespace {

constexpr quint64 kByScanCode = quint64{1} << 32;

quint64 ScanCodeIdentity(quint32 scanCode) {
  return kByScanCode | scanCode;
}

// The physical key where the platform names it (X11 and Windows do), else Qt's key.
quint64 KeyIdentity(const QKeyEvent& key) {
  if (key.nativeScanCode() != 0) return ScanCodeIdentity(key.nativeScanCode());
  return static_cast<quint32>(key.key());
}

// X11's times are milliseconds that wrap around at 32 bits; a difference tells which of
// two times that lie within 24 days of each other came first.
bool NotBefore(quint32 time, quint32 reference) {
  return static_cast<qint32>(time - reference) >= 0;
}

// A press is judged against the releases since its hold began, which come at most one
// or two to a batch of the server's events.
constexpr qsizetype kReleasesKept = 4;

}  // namespace

HeldKeys::HeldKeys(QGuiApplication& application)
    : HeldKeys(application, AskForDetectableAutoRepeat() ? Repeats::AsPresses : Repeats::Flagged,
               QueryX11Keymap) {}

HeldKeys::HeldKeys(QGuiApplication& application, Repeats repeats, KeysDown keysDown)
    : QObject(&application), repeats_(repeats), keysDown_(std::move(keysDown)) {
  application.installEventFilter(this);
  // Where repeats come as presses, only the server tells a repeat from a press that
  // follows a release Qt never handed on.
  if (repeats_ == Repeats::AsPresses) application.installNativeEventFilter(this);
  // A key released while another application has the keyboard sends its release there.
  connect(&application, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) downIn_.clear();
          });
}

bool HeldKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
  Q_UNUSED(result);
  if (const std::optional<X11KeyRelease> release = ReadX11KeyRelease(eventType, message)) {
    QList<quint32>& times = releasedAt_[ScanCodeIdentity(release->keyCode)];
    if (times.size() == kReleasesKept) times.removeFirst();
    times.append(release->time);
  } else if (IsX11FocusIn(eventType, message)) {
    // Asked here rather than at Qt's own focus change: the keyboard may leave for a
    // moment and come back to the same window, which Qt never reports.
    EndHoldsOfKeysUp();
  }
  return false;
}

void HeldKeys::EndHoldsOfKeysUp() {
  if (!keysDown_ || downIn_.isEmpty()) return;
  const std::optional<Keymap> down = keysDown_();
  if (!down) return;
  downIn_.removeIf([&down](const QHash<quint64, Hold>::iterator hold) {
    if ((hold.key() & kByScanCode) == 0) return false;
    const quint64 keyCode = hold.key() & ~kByScanCode;
    return keyCode < down->size() && !down->test(keyCode);
  });
}

bool HeldKeys::ReleasedBetween(quint64 key, quint32 from, quint32 to) const {
  const auto times = releasedAt_.constFind(key);
  if (times == releasedAt_.cend()) return false;
  return std::any_of(times->cbegin(), times->cend(), [from, to](quint32 time) {
    return NotBefore(time, from) && NotBefore(to, time);
  });
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Each key event reaches its window once, before the window hands it to a widget.
  if (!watched->isWindowType() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const quint64 id = KeyIdentity(*key);
  const auto time = static_cast<quint32>(key->timestamp());
  const auto down = downIn_.constFind(id);
  const bool held = down != downIn_.cend();
  // 1. A real release ends the hold, wherever it arrives.
  if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
    downIn_.remove(id);
    return false;
  }
  // 2. A fresh press starts one in the window that takes it. A plain press continues
  //    the hold only where repeats come so, and only while the key was not released
  //    since the hold began.
  if (type == QEvent::KeyPress && !key->isAutoRepeat() &&
      (!held || repeats_ == Repeats::Flagged || ReleasedBetween(id, down->since, time))) {
    downIn_.insert(id, {watched, time});
    if (const auto times = releasedAt_.find(id); times != releasedAt_.end())
      times->removeIf([time](quint32 released) { return !NotBefore(released, time); });
    return false;
  }
  // 3. All else is the held key repeating, which belongs to the window where it went
  //    down; elsewhere, or when it went down outside the program, it is dropped.
  if (!held || down->window != watched) return true;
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
