#pragma once
// How GoogleTest shows the core's values in failure messages and test listings (found
// through the values' namespace), and names parameterised cases; it checks nothing.

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <string>

#include "calculator/calculator_state.h"
#include "calculator/extended.h"

namespace dentaku {

// Sign and exponent, then the significand, in hex: 3fff:8000000000000000 is 1.
inline void PrintTo(const Extended& e, std::ostream* os) {
  const std::ios::fmtflags flags = os->flags();
  *os << std::hex << e.signExponent << ":" << e.significand;
  os->flags(flags);
}

// By its character, as the conformance driver writes it.
inline void PrintTo(Pending state, std::ostream* os) {
  *os << static_cast<char>(state);
}

namespace testing {

// Names each case of a parameterised test after its parameter's `name` member.
struct ByName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing

}  // namespace dentaku
