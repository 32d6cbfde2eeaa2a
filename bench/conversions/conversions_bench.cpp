// Both conversions beside the standard library's on the same inputs, in two sets: singles
// spread over the whole finite range with their display texts ("spread"), and entries as
// people type them with the singles they store ("typed"). Compare each pair within one
// run, e.g. --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calculator/extended.h"
#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"

namespace {

constexpr std::size_t kInputs = 4096;

struct InputSet {
  std::vector<float> singles;
  std::vector<std::string> texts;
};

// Random bit patterns of finite singles, and their display texts.
const InputSet& Spread() {
  static const InputSet set = [] {
    std::mt19937 random(1);
    InputSet s;
    while (s.singles.size() < kInputs) {
      const auto bits = static_cast<std::uint32_t>(random());
      if ((bits & 0x7F800000) == 0x7F800000) continue;
      s.singles.push_back(std::bit_cast<float>(bits));
      s.texts.push_back(dentaku::NumberToText(s.singles.back(), '.'));
    }
    return s;
  }();
  return set;
}

// One entry as typed: 1 to 8 significant digits as an integer ("12"), with trailing zeros
// ("100000"), with the separator inside ("3.14") or after a leading zero ("0.5", "0.002"),
// a sign on one in five ("-7") and an exponent on one in five ("1e10").
std::string TypedEntry(std::mt19937& random) {
  std::string digits(1, static_cast<char>('1' + random() % 9));
  for (unsigned n = random() % 8; n > 0; --n) digits += static_cast<char>('0' + random() % 10);
  std::string text = random() % 5 == 0 ? "-" : "";
  switch (random() % 4) {
    case 0:
      text += digits;
      break;
    case 1:
      text += digits + std::string(random() % 6, '0');
      break;
    case 2:
      if (digits.size() == 1) digits += '5';
      {
        const std::size_t point = 1 + random() % (digits.size() - 1);
        text += digits.substr(0, point) + "." + digits.substr(point);
      }
      break;
    default:
      text += "0.";
      text.append(random() % 3, '0');
      text += digits;
      break;
  }
  if (random() % 5 == 0) {
    text += 'e';
    text += std::to_string(static_cast<int>(random() % 21) - 10);
  }
  return text;
}

// Typed entries, and the singles the calculator stores for them.
const InputSet& Typed() {
  static const InputSet set = [] {
    std::mt19937 random(2);
    InputSet s;
    while (s.texts.size() < kInputs) {
      s.texts.push_back(TypedEntry(random));
      s.singles.push_back(*dentaku::NarrowToSingle(dentaku::TextToNumber(s.texts.back(), '.')));
    }
    return s;
  }();
  return set;
}

template <typename Convert>
void RunOverSingles(benchmark::State& state, const InputSet& set, Convert convert) {
  char buffer[64];
  for (auto _ : state) {
    for (const float v : set.singles) {
      benchmark::DoNotOptimize(convert(v, buffer));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.singles.size()));
}

template <typename Convert>
void RunOverTexts(benchmark::State& state, const InputSet& set, Convert convert) {
  for (auto _ : state) {
    for (const std::string& text : set.texts) benchmark::DoNotOptimize(convert(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.texts.size()));
}

void NumberToText(benchmark::State& state, const InputSet& (*set)()) {
  RunOverSingles(state, set(),
                 [](float v, char* out) { return dentaku::NumberToText(v, '.', out); });
}

void ToCharsFloat(benchmark::State& state, const InputSet& (*set)()) {
  RunOverSingles(state, set(),
                 [](float v, char* out) { return std::to_chars(out, out + 64, v).ptr; });
}

void SnprintfG15(benchmark::State& state, const InputSet& (*set)()) {
  RunOverSingles(state, set(), [](float v, char* out) {
    return std::snprintf(out, 64, "%.15g", static_cast<double>(v));
  });
}

void TextToNumber(benchmark::State& state, const InputSet& (*set)()) {
  RunOverTexts(state, set(),
               [](const std::string& text) { return dentaku::TextToNumber(text, '.'); });
}

void FromCharsFloat(benchmark::State& state, const InputSet& (*set)()) {
  RunOverTexts(state, set(), [](const std::string& text) {
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  });
}

void Strtold(benchmark::State& state, const InputSet& (*set)()) {
  RunOverTexts(state, set(),
               [](const std::string& text) { return std::strtold(text.c_str(), nullptr); });
}

BENCHMARK_CAPTURE(NumberToText, spread, Spread);
BENCHMARK_CAPTURE(ToCharsFloat, spread, Spread);
BENCHMARK_CAPTURE(SnprintfG15, spread, Spread);
BENCHMARK_CAPTURE(TextToNumber, spread, Spread);
BENCHMARK_CAPTURE(FromCharsFloat, spread, Spread);
BENCHMARK_CAPTURE(Strtold, spread, Spread);
BENCHMARK_CAPTURE(NumberToText, typed, Typed);
BENCHMARK_CAPTURE(ToCharsFloat, typed, Typed);
BENCHMARK_CAPTURE(TextToNumber, typed, Typed);
BENCHMARK_CAPTURE(FromCharsFloat, typed, Typed);

}  // namespace

BENCHMARK_MAIN();
