// The program: the calculator's one window under the application title, every failure
// in the error box, exit code 0 whatever happens once there is a display to show it on.

#include <QApplication>

#include "calculator/decimal_separator.h"
#include "shell/application_title.h"
#include "shell/application_window.h"
#include "shell/desktop_shell.h"
#include "shell/held_keys.h"
#include "shell/locale_change_filter.h"
#include "shell/main_icon.h"
#include "shell/qt_translations.h"
#include "shell/start_application.h"
#include "shell/start_show_state.h"
#include "shell/start_up.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> started = dentaku::StartApplication(argc, argv);
  QApplication& application = *started;
  const dentaku::HeldKeys heldKeys(application);
  const QString title = dentaku::ApplicationTitle(dentaku::StartedExecutablePath(argc, argv));
  // The name towards the desktop; a display name would be appended to "Form1".
  QCoreApplication::setApplicationName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral("dentaku"));
  QApplication::setWindowIcon(dentaku::MainIcon());
  dentaku::InstallQtTranslations(application);

  dentaku::SetDecimalSeparator(dentaku::ReadLocaleDecimalSeparator());
  dentaku::LocaleChangeFilter localeChanges;
  application.installNativeEventFilter(&localeChanges);

  dentaku::ApplicationWindow applicationWindow(title);
  dentaku::DesktopShell shell(title);
  return dentaku::RunGuarded(
      application, shell,
      [&] {
        auto form = std::make_unique<dentaku::TForm1>(shell);
        applicationWindow.Own(*form);
        return form;
      },
      dentaku::ReadStartShowState());
}
