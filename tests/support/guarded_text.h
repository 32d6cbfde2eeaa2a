#pragma once
// A text laid flush against a page that may not be touched, before it or after it, so
// that a read outside the text ends the test with an access fault instead of passing
// unseen: the guard pages of memory debuggers, for builds without a sanitizer. It checks
// nothing by itself.

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dentaku::testing {

enum class Guard { Before, After };

template <class Char>
class GuardedText {
 public:
  GuardedText(std::basic_string_view<Char> text, Guard guard) : size_(text.size()) {
    // 1. Pages for the text, and one more for the guard.
    const std::size_t page = PageSize();
    const std::size_t bytes = size_ * sizeof(Char);
    mapped_ = (bytes + page - 1) / page * page + page;
    base_ = static_cast<char*>(Map(mapped_));
    // 2. The guard at the chosen end, and 3. the text against it.
    char* const guardPage = guard == Guard::Before ? base_ : base_ + mapped_ - page;
    Protect(guardPage, page);
    char* const at = guard == Guard::Before ? base_ + page : base_ + mapped_ - page - bytes;
    if (bytes != 0) std::memcpy(at, text.data(), bytes);
    data_ = reinterpret_cast<const Char*>(at);
  }
  ~GuardedText() { Unmap(base_, mapped_); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  std::basic_string_view<Char> View() const { return {data_, size_}; }

 private:
#if defined(_WIN32)
  static std::size_t PageSize() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
  }
  static void* Map(std::size_t size) {
    void* p = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!p) throw std::runtime_error("VirtualAlloc failed");
    return p;
  }
  static void Protect(char* page, std::size_t size) {
    DWORD old = 0;
    if (!VirtualProtect(page, size, PAGE_NOACCESS, &old))
      throw std::runtime_error("VirtualProtect failed");
  }
  static void Unmap(char* base, std::size_t) {
    VirtualFree(base, 0, MEM_RELEASE);
  }
#else
  static std::size_t PageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  }
  static void* Map(std::size_t size) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::runtime_error("mmap failed");
    return p;
  }
  static void Protect(char* page, std::size_t size) {
    if (mprotect(page, size, PROT_NONE) != 0) throw std::runtime_error("mprotect failed");
  }
  static void Unmap(char* base, std::size_t size) {
    munmap(base, size);
  }
#endif

  std::size_t size_;
  std::size_t mapped_ = 0;
  char* base_ = nullptr;
  const Char* data_ = nullptr;
};

}  // namespace dentaku::testing
