// dentaku-exhaustive: the display text of every finite single, all 2^32 bit patterns,
// must read back as the same single (negative zero as positive zero). Prints the count
// checked and every counterexample; exits 1 if there is any.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
// All but the 2^23 infinity and NaN patterns of each sign.
constexpr std::uint64_t kFiniteSingles = kPatterns - (std::uint64_t{1} << 24);
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
constexpr std::uint64_t kBatch = 64;

std::mutex g_outputMutex;

bool IsFiniteSingle(std::uint32_t bits) {
  return (bits & 0x7F800000) != 0x7F800000;
}

// A pattern's display text.
struct Shown {
  char text[dentaku::kMaxDisplayTextLength];
  std::size_t length;
};

// The single a pattern's text must read back as: itself, negative zero as positive zero.
std::uint32_t Expected(std::uint32_t bits) {
  return bits == 0x80000000 ? 0 : bits;
}

bool ReadsBack(std::uint32_t bits, const Shown& shown) {
  try {
    const std::optional<float> back = dentaku::NarrowToSingle(
        dentaku::TextToNumber(std::string_view(shown.text, shown.length), '.'));
    return back && std::bit_cast<std::uint32_t>(*back) == Expected(bits);
  } catch (const dentaku::EConvertError&) {
    return false;
  }
}

// What a pattern that does not read back shows and reads back as.
std::string Counterexample(std::uint32_t bits, const Shown& shown) {
  const int length = static_cast<int>(shown.length);
  char line[96];
  try {
    const std::optional<float> back = dentaku::NarrowToSingle(
        dentaku::TextToNumber(std::string_view(shown.text, shown.length), '.'));
    if (back)
      std::snprintf(line, sizeof line, "%08" PRIX32 " shows %.*s, reads back as %08" PRIX32, bits,
                    length, shown.text, std::bit_cast<std::uint32_t>(*back));
    else
      std::snprintf(line, sizeof line, "%08" PRIX32 " shows %.*s, reads back as overflow", bits,
                    length, shown.text);
  } catch (const dentaku::EConvertError&) {
    std::snprintf(line, sizeof line, "%08" PRIX32 " shows %.*s, which is refused", bits, length,
                  shown.text);
  }
  return line;
}

}  // namespace

int main() {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> nextChunk{0};
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> failures{0};
  std::atomic<std::uint64_t> chunksDone{0};
  const auto work = [&] {
    for (;;) {
      const std::uint64_t begin = nextChunk.fetch_add(kChunk);
      if (begin >= kPatterns) return;
      std::uint64_t count = 0;
      // A batch of texts first, then their readings: the conversions of neighbouring
      // patterns do not wait on each other.
      for (std::uint64_t batch = begin; batch < begin + kChunk; batch += kBatch) {
        Shown shown[kBatch];
        for (std::uint64_t i = 0; i < kBatch; ++i) {
          const auto bits = static_cast<std::uint32_t>(batch + i);
          shown[i].length = dentaku::NumberToText(std::bit_cast<float>(bits), '.', shown[i].text);
        }
        for (std::uint64_t i = 0; i < kBatch; ++i) {
          const auto bits = static_cast<std::uint32_t>(batch + i);
          if (!IsFiniteSingle(bits)) continue;
          ++count;
          if (!ReadsBack(bits, shown[i])) {
            ++failures;
            const std::string line = Counterexample(bits, shown[i]);
            const std::lock_guard lock(g_outputMutex);
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
          }
        }
      }
      checked += count;
      const std::uint64_t done = ++chunksDone;
      const std::lock_guard lock(g_outputMutex);
      std::fprintf(stderr, "\r%5.1f%% checked",
                   100.0 * static_cast<double>(done * kChunk) / static_cast<double>(kPatterns));
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  std::fprintf(stderr, "\n");
  std::printf("%" PRIu64 " finite singles checked on %u threads, %" PRIu64 " counterexamples\n",
              checked.load(), threads, failures.load());
  // A walk that skipped or repeated patterns would pass unseen otherwise.
  if (checked != kFiniteSingles) {
    std::printf("expected %" PRIu64 " finite singles\n", kFiniteSingles);
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
