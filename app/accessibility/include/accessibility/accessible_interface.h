#pragma once
// Installs an accessible interface of the program's own for every widget of one class;
// it decides nothing about what the interface reports.

#include <QAccessible>
#include <QLatin1StringView>
#include <QObject>

namespace dentaku {

// Makes QAccessible build an Interface, constructed from the widget, for every Widget
// (a class with Q_OBJECT); once per process, however often called.
template <class Widget, class Interface>
void InstallAccessibleInterface() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
      if (key != QLatin1StringView(Widget::staticMetaObject.className())) return nullptr;
      auto* widget = qobject_cast<Widget*>(object);
      return widget ? new Interface(widget) : nullptr;
    });
    return true;
  }();
  (void)installed;
}

}  // namespace dentaku
