#pragma once
// Loads Qt's own texts for the system locale (context menus, standard buttons); the
// program's own texts are fixed Japanese and never translated.

class QCoreApplication;

namespace dentaku {

// Installs them on the application when the locale has any; returns whether it did.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace dentaku
