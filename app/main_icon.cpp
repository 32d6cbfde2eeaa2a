/*
 * Turns the XPM picture compiled into the program into an icon.
 */
#include "main_icon.h"

#include <QPixmap>

#include "resources/icons/mainicon.xpm"

namespace dentaku {

QIcon MainIcon() {
  return QIcon(QPixmap(kMainIconXpm));
}

}  // namespace dentaku
