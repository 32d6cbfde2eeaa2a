#include "shell/main_icon.h"

#include <QPixmap>

#include "icons/mainicon.xpm"

namespace dentaku {

QIcon MainIcon() {
  // An XPM array is read without Qt's image plug-ins, which reading a PNG would load.
  return QIcon(QPixmap(kMainIconXpm));
}

}  // namespace dentaku
