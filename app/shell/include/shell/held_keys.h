#pragma once
// Makes a held key one press, its auto-repeats and one release in every window of the
// program, whatever the platform reports, and keeps the repeats in the window where the
// key went down: a box that closed at the press does not pass them on to the window
// behind it. It changes no key's meaning and never clicks anything itself.

#include <QHash>
#include <QObject>
#include <QPointer>

class QGuiApplication;

namespace dentaku {

class HeldKeys : public QObject {
 public:
  // Filters the application's key events from now on; on X11 it first asks the server
  // to report a held key as repeated presses without releases between them.
  explicit HeldKeys(QGuiApplication& application);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each held key and the window it went down in; a closed window is null.
  QHash<quint64, QPointer<QObject>> downIn_;
};

}  // namespace dentaku
