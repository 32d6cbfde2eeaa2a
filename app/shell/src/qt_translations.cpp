/*
 * Installs Qt's own qtbase translations for the system locale, read from a build-time folder when
 * DENTAKU_QT_TRANSLATIONS is defined, else from Qt's translations path.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dentaku {

namespace {

QString TranslationsFolder() {
#ifdef DENTAKU_QT_TRANSLATIONS
  return QStringLiteral(DENTAKU_QT_TRANSLATIONS);
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

bool InstallQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       TranslationsFolder()) &&
      application.installTranslator(translator))
    return true;
  // Loading or installing failed; the translator is parented to the application, so without this
  // it would linger unused until exit.
  delete translator;
  return false;
}

}  // namespace dentaku
