#pragma once
// The host's x87 unit as a reference for the extended model: the bit copies between
// Extended and long double, and a fixture that skips its tests unless the unit rounds as
// the model does. It checks nothing by itself.
//
// DENTAKU_HAVE_X87 is defined where long double is the x87 80-bit format.

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && \
    LDBL_MANT_DIG == 64
#define DENTAKU_HAVE_X87 1

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "calculator/extended.h"

namespace dentaku::testing {

// The 64-bit significand, then the sign and exponent: the first ten bytes of a long double.
inline long double ToHardware(Extended e) {
  long double h = 0;
  std::memcpy(&h, &e.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&h) + 8, &e.signExponent, 2);
  return h;
}

inline Extended FromHardware(long double h) {
  Extended e;
  std::memcpy(&e.significand, &h, 8);
  std::memcpy(&e.signExponent, reinterpret_cast<const char*>(&h) + 8, 2);
  return e;
}

// Skips each test unless the control word sets 64-bit precision (bits 8-9 = 11) and
// rounding to nearest (bits 10-11 = 00), the x87 default that the model reproduces.
class X87Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    if ((control & 0x0F00) != 0x0300)
      GTEST_SKIP() << "x87 not set to 64-bit precision, round to nearest";
  }
};

}  // namespace dentaku::testing

#endif
