// The start show state rule over every show command Windows defines: only maximised
// and minimised-without-activation are kept.

#include "shell/start_show_state.h"

#include <QTest>

// The metatypes let the enum and the optional command serve as QTest data columns.
Q_DECLARE_METATYPE(dentaku::StartShowState)
Q_DECLARE_METATYPE(std::optional<unsigned>)

class StartShowStateTest : public QObject {
  Q_OBJECT

 private slots:
  void FollowsTheRule_data() {
    using enum dentaku::StartShowState;
    QTest::addColumn<std::optional<unsigned>>("command");
    QTest::addColumn<dentaku::StartShowState>("state");
    // The commands by their values in windows.h.
    const struct {
      const char* name;
      std::optional<unsigned> command;
      // Only command 3 gives Maximized and only command 7 gives Minimized; 2 and 6 also minimise,
      // yet they still map to Normal.
      dentaku::StartShowState state;
    } rows[] = {
        {"no show command", std::nullopt, Normal},
        {"SW_HIDE", 0, Normal},
        {"SW_SHOWNORMAL", 1, Normal},
        {"SW_SHOWMINIMIZED", 2, Normal},
        {"SW_SHOWMAXIMIZED", 3, Maximized},
        {"SW_SHOWNOACTIVATE", 4, Normal},
        {"SW_SHOW", 5, Normal},
        {"SW_MINIMIZE", 6, Normal},
        {"SW_SHOWMINNOACTIVE", 7, Minimized},
        {"SW_SHOWNA", 8, Normal},
        {"SW_RESTORE", 9, Normal},
        {"SW_SHOWDEFAULT", 10, Normal},
        {"SW_FORCEMINIMIZE", 11, Normal},
    };
    // Each row is named after its command.
    for (const auto& row : rows) QTest::newRow(row.name) << row.command << row.state;
  }
  void FollowsTheRule() {
    QFETCH(std::optional<unsigned>, command);
    QFETCH(dentaku::StartShowState, state);
    // StartShowStateFor takes the command as read, with std::nullopt for a start that has none.
    QCOMPARE(dentaku::StartShowStateFor(command), state);
  }
};

// StartShowStateFor needs no application object.
QTEST_APPLESS_MAIN(StartShowStateTest)
#include "start_show_state_test.moc"
