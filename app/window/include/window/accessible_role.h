#pragma once
// Gives the widgets of one class the accessible role that screen readers should hear,
// where Qt would report the role of a base class (a plain QWidget is a "filler", a
// QDialog a "dialog"). Names, descriptions and everything else stay Qt's own, but for
// the widget being unavailable while a box blocks its window.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

#include "accessibility/blocked_window.h"

namespace dentaku {

template <class Widget, QAccessible::Role kRole>
void InstallAccessibleRole() {
  // Qt asks the factories with the class names of an object from the most derived up,
  // so this one answers before Qt's own for the base class does. Once per process, and
  // before anything can ask for such a widget's interface: Qt keeps the first it makes.
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
      if (key != QLatin1StringView(Widget::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
      return new UnavailableWhileBlocked<QAccessibleWidget>(static_cast<QWidget*>(object), kRole);
    });
    return true;
  }();
  (void)installed;
}

}  // namespace dentaku
