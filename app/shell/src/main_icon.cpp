#include "shell/main_icon.h"

#include <QPixmap>

#include "icons/mainicon.xpm"

namespace dentaku {

QIcon MainIcon() {
  return QIcon(QPixmap(kMainIconXpm));
}

}  // namespace dentaku
