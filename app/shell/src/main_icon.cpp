#include "shell/main_icon.h"

#include <QPixmap>

#include "icons/mainicon.xpm"

namespace dentaku {

QIcon MainIcon() {
  // The theme name is the one the desktop entry gives under Icon=.
  return QIcon::fromTheme(QStringLiteral("dentaku"), QIcon(QPixmap(kMainIconXpm)));
}

}  // namespace dentaku
