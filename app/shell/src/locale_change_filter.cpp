#include "shell/locale_change_filter.h"

#include <QByteArray>

#include "calculator/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace dentaku {

bool LocaleChangeFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                           qintptr* result) {
  Q_UNUSED(result);
#ifdef _WIN32
  // WM_WININICHANGE and WM_SETTINGCHANGE are one message number.
  if (eventType == "windows_generic_MSG" &&
      static_cast<MSG*>(message)->message == WM_SETTINGCHANGE) {
    SetThreadLocale(LOCALE_USER_DEFAULT);
    SetDecimalSeparator(ReadLocaleDecimalSeparator());
  }
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
#endif
  return false;  // the message goes on to Qt either way
}

}  // namespace dentaku
