/*
 * Builds the field's context menu anew for each request. It reads the field's state once to enable
 * each entry and connects every entry to the field's matching slot; the menu is the field's child.
 */
#include "edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <functional>
#include <optional>

#include "entry_field/tedit.h"

namespace dentaku {

namespace {

// One entry: Qt's text in the line edit's translation context, the shortcut shown after
// a tab where the desktop shows shortcuts in menus, and the theme's icon if it has one.
void AddEntry(QMenu& menu, const char* text, std::optional<QKeySequence::StandardKey> shortcut,
              const char* icon, bool enabled, std::function<void()> triggered) {
  // The "QLineEdit" context reuses the strings that Qt's translations already carry for a line
  // edit's menu; the ampersand marks the mnemonic.
  QString caption = QCoreApplication::translate("QLineEdit", text);
  // Shortcuts appear only when the application does not forbid them and the platform's style hints
  // ask for them.
  const bool showShortcuts =
      !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus();
  // A standard key with no binding on this platform gives an empty sequence and so gets no tab
  // suffix.
  if (shortcut && showShortcuts && !QKeySequence(*shortcut).isEmpty())
    caption += u'\t' + QKeySequence(*shortcut).toString(QKeySequence::NativeText);
  QAction* action = menu.addAction(caption);
  // An icon name the theme lacks gives a null icon, and the entry then shows text only.
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
  if (!themed.isNull()) action->setIcon(themed);
  action->setEnabled(enabled);
  // With the menu as context, the connection ends when the menu is deleted.
  QObject::connect(action, &QAction::triggered, &menu, std::move(triggered));
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();  // the formats only: a long clipboard is not fetched
}

}  // namespace

QMenu* CreateEditMenu(TEdit& edit) {
  auto* menu = new QMenu(&edit);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool selected = edit.hasSelectedText();
  // Enabled states are fixed here and do not follow changes to the field while the menu is open.
  const bool empty = edit.text().isEmpty();
  // The lambdas hold the field by reference; the menu is its child, so it never outlives it.
  AddEntry(*menu, "&Undo", QKeySequence::Undo, "edit-undo", edit.isUndoAvailable(),
           [&edit] { edit.undo(); });
  AddEntry(*menu, "&Redo", QKeySequence::Redo, "edit-redo", edit.isRedoAvailable(),
           [&edit] { edit.redo(); });
  menu->addSeparator();
  AddEntry(*menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected, [&edit] { edit.cut(); });
  AddEntry(*menu, "&Copy", QKeySequence::Copy, "edit-copy", selected, [&edit] { edit.copy(); });
  AddEntry(*menu, "&Paste", QKeySequence::Paste, "edit-paste", ClipboardHasText(),
           [&edit] { edit.paste(); });
  AddEntry(*menu, "Delete", std::nullopt, "edit-delete", selected && !empty,
           [&edit] { edit.del(); });
  menu->addSeparator();
  // Select All is off when there is nothing to select or when the whole text is already selected.
  AddEntry(*menu, "Select All", QKeySequence::SelectAll, "edit-select-all",
           !empty && edit.selectionLength() != edit.text().size(), [&edit] { edit.selectAll(); });
  return menu;
}

}  // namespace dentaku
