#pragma once
// Re-reads the decimal separator when Windows announces a change of the user's
// settings; elsewhere the separator read at start-up stays, and this filter does nothing.

#include <QAbstractNativeEventFilter>

namespace dentaku {

class LocaleChangeFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace dentaku
