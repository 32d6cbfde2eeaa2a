// Both conversions beside the standard library's on the same inputs: singles spread over
// the whole finite range, and their display texts.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"

namespace {

const std::vector<float>& Singles() {
  static const std::vector<float> singles = [] {
    std::mt19937 random(1);
    std::vector<float> v;
    while (v.size() < 4096) {
      const auto bits = static_cast<std::uint32_t>(random());
      if ((bits & 0x7F800000) != 0x7F800000) v.push_back(std::bit_cast<float>(bits));
    }
    return v;
  }();
  return singles;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const float v : Singles()) t.push_back(dentaku::NumberToText(v, '.'));
    return t;
  }();
  return texts;
}

template <typename Convert>
void RunOverSingles(benchmark::State& state, Convert convert) {
  char buffer[64];
  for (auto _ : state) {
    for (const float v : Singles()) {
      benchmark::DoNotOptimize(convert(v, buffer));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Singles().size()));
}

template <typename Convert>
void RunOverTexts(benchmark::State& state, Convert convert) {
  for (auto _ : state) {
    for (const std::string& text : Texts()) benchmark::DoNotOptimize(convert(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Texts().size()));
}

void NumberToText(benchmark::State& state) {
  RunOverSingles(state, [](float v, char* out) { return dentaku::NumberToText(v, '.', out); });
}

void ToCharsFloat(benchmark::State& state) {
  RunOverSingles(state, [](float v, char* out) { return std::to_chars(out, out + 64, v).ptr; });
}

void SnprintfG15(benchmark::State& state) {
  RunOverSingles(state, [](float v, char* out) {
    return std::snprintf(out, 64, "%.15g", static_cast<double>(v));
  });
}

void TextToNumber(benchmark::State& state) {
  RunOverTexts(state, [](const std::string& text) { return dentaku::TextToNumber(text, '.'); });
}

void FromCharsFloat(benchmark::State& state) {
  RunOverTexts(state, [](const std::string& text) {
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  });
}

void Strtold(benchmark::State& state) {
  RunOverTexts(state, [](const std::string& text) { return std::strtold(text.c_str(), nullptr); });
}

BENCHMARK(NumberToText);
BENCHMARK(ToCharsFloat);
BENCHMARK(SnprintfG15);
BENCHMARK(TextToNumber);
BENCHMARK(FromCharsFloat);
BENCHMARK(Strtold);

}  // namespace

BENCHMARK_MAIN();
