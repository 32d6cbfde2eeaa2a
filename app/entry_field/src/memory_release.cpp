/*
 * On glibc, trims the heap from a zero-delay timer; elsewhere it does nothing.
 */
#include "memory_release.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dentaku {

void ReleaseFreedMemorySoon() {
#if defined(__GLIBC__)
  QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
}

}  // namespace dentaku
