#include "calculator/decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace dentaku {
namespace {

#ifndef _WIN32
// Restores the environment's locale variables after each case.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* all = std::getenv("LC_ALL")) saved_ = all;
  }
  void TearDown() override {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> saved_;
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
#endif

TEST(DecimalSeparator, SetAndRead) {
  EXPECT_EQ(DecimalSeparator(), kDefaultDecimalSeparator);
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  SetDecimalSeparator(kDefaultDecimalSeparator);
}

}  // namespace
}  // namespace dentaku
