// The process-wide separator, the rule that turns a locale's radix text into it, and the
// system's own locale functions read for real: on Linux the environment's locale, with a
// comma locale generated for the test, on Windows the thread locale.

#include "calculator/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "calculator/failures.h"
#include "recording_view.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define DENTAKU_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DENTAKU_LEAK_CHECKED 1
#endif
#endif
#ifdef DENTAKU_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace dentaku {
namespace {

TEST(DecimalSeparator, SetAndRead) {
  EXPECT_EQ(DecimalSeparator(), kDefaultDecimalSeparator);
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  SetDecimalSeparator(kDefaultDecimalSeparator);
}

TEST(DecimalSeparatorFromLocaleText, OneAsciiByteOrElsePoint) {
  const struct {
    std::string_view radix;
    char separator;
  } cases[] = {
      {".", '.'},    {",", ','},    {"'", '\''},       {"\x7F", '\x7F'},  // the last ASCII byte
      {"", '.'},     {",.", '.'},   {"\xC2\xB7", '.'},                    // a middle dot in UTF-8
      {"\xB7", '.'},  // a middle dot in a Windows ANSI code page
      {"\x80", '.'}, {"\xFF", '.'},
  };
  for (const auto& [radix, separator] : cases) {
    EXPECT_EQ(DecimalSeparatorFromLocaleText(radix), separator)
        << "radix of " << radix.size() << " bytes";
  }
}

// The commands with the separator that start-up read: "1,5" + "0,1" = and a refused "0.1".
void ExpectCommandsUseAComma(char separator) {
  ASSERT_EQ(separator, ',');
  SetDecimalSeparator(separator);
  CalculatorState state;
  testing::RecordingView view("1,5");
  RunCommand(Command::Add, state, view);
  view.entry = "0,1";
  RunCommand(Command::Equals, state, view);
  EXPECT_EQ(view.entry, "1,60000002384186");
  RunCommand(Command::Clear, state, view);
  view.entry = "0.1";
  EXPECT_THROW(RunCommand(Command::Add, state, view), EConvertError);
  SetDecimalSeparator(kDefaultDecimalSeparator);
}

#ifndef _WIN32
// Restores the environment's locale variables after each case.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Saved& variable : saved_) {
      if (const char* value = std::getenv(variable.name)) variable.value = value;
    }
  }
  void TearDown() override {
    for (const Saved& variable : saved_) {
      if (variable.value) {
        setenv(variable.name, variable.value->c_str(), 1);
      } else {
        unsetenv(variable.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[2] = {{"LC_ALL", {}}, {"LOCPATH", {}}};
};

TEST_F(LocaleEnvironment, PointUnlessTheLocaleSaysOtherwise) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "no_SUCH.locale"}) {
    setenv("LC_ALL", name, 1);
    EXPECT_EQ(ReadLocaleDecimalSeparator(), '.') << name;
  }
}

TEST_F(LocaleEnvironment, ReadingLeavesTheGlobalLocaleAlone) {
  setenv("LC_ALL", "C.UTF-8", 1);
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ReadLocaleDecimalSeparator();
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

#ifdef DENTAKU_LOCALEDEF
// A German locale compiled into a folder of its own and found through LOCPATH, so that the
// machine's locales stay as they are and the test needs none of them installed.
class CommaLocale : public LocaleEnvironment {
 protected:
  static void SetUpTestSuite() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "dentaku-locale-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    const std::string command =
        std::string(DENTAKU_LOCALEDEF) + " -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8'";
    generated_ = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  void SetUp() override {
    LocaleEnvironment::SetUp();
    ASSERT_TRUE(generated_)
        << "localedef could not compile de_DE (is the locales package installed?)";
    setenv("LOCPATH", folder_.c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
  }

 private:
  static inline std::string folder_;
  static inline bool generated_ = false;
};

// glibc's newlocale keeps the search list that it builds from LOCPATH (one small block a
// call, never freed), so the leak checker is told to pass over what the read allocates.
char ReadThroughLocPath() {
#ifdef DENTAKU_LEAK_CHECKED
  __lsan::ScopedDisabler glibcKeepsTheSearchList;
#endif
  return ReadLocaleDecimalSeparator();
}

TEST_F(CommaLocale, CommandsReadAndShowTheComma) {
  ExpectCommandsUseAComma(ReadThroughLocPath());
}
#endif

#else

// The separator as start-up and a settings change read it: from the thread's locale.
TEST(ThreadLocale, SeparatorFollowsTheThreadLocale) {
  const LCID saved = GetThreadLocale();
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  const LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  ASSERT_TRUE(SetThreadLocale(english));
  EXPECT_EQ(ReadLocaleDecimalSeparator(), '.');
  ASSERT_TRUE(SetThreadLocale(german));
  ExpectCommandsUseAComma(ReadLocaleDecimalSeparator());
  SetThreadLocale(saved);
}

#endif

}  // namespace
}  // namespace dentaku
