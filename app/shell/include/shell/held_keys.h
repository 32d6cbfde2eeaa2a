#pragma once
// Makes a held key one press, its auto-repeats and one release in every window of the
// program, whatever the platform reports, and keeps the repeats in the window where the
// key went down: a box that closed at the press does not pass them on to the window
// behind it, nor is a box that opened at the press closed by them. A press after a
// release is a new one wherever it lands. It changes no key's meaning and never clicks
// anything itself.

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <bitset>
#include <functional>
#include <optional>

class QGuiApplication;

namespace dentaku {

class HeldKeys : public QObject, public QAbstractNativeEventFilter {
 public:
  // How the platform sends the repeats of a held key.
  enum class Repeats {
    Flagged,    // flagged as auto-repeats (Windows, Wayland, X11 as Qt tells them)
    AsPresses,  // as plain presses, with one release at the end (X11's detectable repeat)
  };

  // The keys that are down right now, a bit for each X11 key code (the native scan code
  // of Qt's key events there); none where that cannot be told.
  using Keymap = std::bitset<256>;
  using KeysDown = std::function<std::optional<Keymap>()>;

  // Filters the application's key events from now on; on X11 it first asks the server
  // to report a held key as repeated presses without releases between them.
  explicit HeldKeys(QGuiApplication& application);
  // The same where the platform is known to send the repeats so; where they come as
  // presses, `keysDown` is asked whenever a window of the program gets the keyboard.
  HeldKeys(QGuiApplication& application, Repeats repeats, KeysDown keysDown = {});

  // Notes the key releases that the X server sends, before Qt sees them, and ends the
  // holds of keys that are up when a window of the program gets the keyboard.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Hold {
    QPointer<QObject> window;  // where the key went down; null once it has closed
    quint32 since;             // the press's time, in the platform's milliseconds
  };

  // Whether the server sent a release of the key from `from` to `to`, both included.
  bool ReleasedBetween(quint64 key, quint32 from, quint32 to) const;
  // Ends the holds of the keys that `keysDown_` tells are up.
  void EndHoldsOfKeysUp();

  Repeats repeats_;
  KeysDown keysDown_;
  QHash<quint64, Hold> downIn_;
  // The times of the latest releases the X server sent, by key. Qt drops a release that
  // comes to a window a box blocks, or to a box that has closed, and may read it before
  // it hands on the press that it ends. One that comes while a closing box hands the
  // focus on reaches no window of the program at all: only the keys down when the
  // keyboard comes back tell of it.
  QHash<quint64, QList<quint32>> releasedAt_;
};

}  // namespace dentaku
