#pragma once
// The entry field's context menu: a line edit's standard entries with Qt's own texts,
// so Qt's translations (qtbase_*.qm) put them in the system's language. It edits nothing
// itself; each entry calls the field.

class QMenu;

namespace dentaku {

class TEdit;

// A new menu owned by the field; the caller shows it and lets it delete itself.
QMenu* CreateEditMenu(TEdit& edit);

}  // namespace dentaku
