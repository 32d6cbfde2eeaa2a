#include "shell/application_title.h"

#include <QCoreApplication>

#include "utf16/surrogate_pairs.h"

namespace dentaku {

QString ApplicationTitle(QStringView executablePath) {
  // 1. Keep what follows the last separator of either kind.
  const qsizetype slash = executablePath.lastIndexOf(u'/');
  const qsizetype backslash = executablePath.lastIndexOf(u'\\');
  QStringView name = executablePath.sliced(std::max(slash, backslash) + 1);
  // 2. Cut at the first ".", so every extension goes.
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name = name.first(dot);
  if (name.isEmpty()) return {};
  // 3. The first code point keeps its case, a surrogate pair whole.
  const qsizetype firstLength = SplitsSurrogatePair(name, 1) ? 2 : 1;
  return name.first(firstLength).toString() + name.sliced(firstLength).toString().toLower();
}

QString StartedExecutablePath(int argc, const char* const argv[]) {
#ifndef _WIN32
  // Qt's own path comes from /proc/self/exe, which names the link's target.
  if (argc > 0 && argv[0] && *argv[0]) return QString::fromLocal8Bit(argv[0]);
#else
  Q_UNUSED(argc);
  Q_UNUSED(argv);
#endif
  return QCoreApplication::applicationFilePath();
}

}  // namespace dentaku
