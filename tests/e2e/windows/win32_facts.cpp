// Prints what Win32 itself reports of the program's windows and fonts, for the
// end-to-end session under wine to compare; the X server's account of a window (its
// frame, its map state) is the window manager's, not what the program asked Windows for.
// For the session; nothing else.
//
//   win32_facts windows <caption>
//     one line for each top-level window of that caption:
//       <window> visible=<0|1> iconic=<0|1> zoomed=<0|1> foreground=<0|1>
//       rect=<x>,<y>,<width>,<height> client=<width>x<height> style=<hex> exstyle=<hex>
//       owner=<window|0> owner_text=<text>
//   win32_facts face <face name> <pixel height> <weight>
//     the face GDI selects for that request, its pitch, and whether the face itself
//     (no linked font) has the glyphs of the caption "クリア":
//       face=<name> pitch=<fixed|variable> japanese=<0|1>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

struct Search {
  std::wstring caption;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM searchPointer) {
  auto* search = reinterpret_cast<Search*>(searchPointer);
  if (TextOf(window) == search->caption) search->found.push_back(window);
  return TRUE;
}

int PrintWindows(const wchar_t* caption) {
  Search search{caption, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.found) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const HWND owner = GetWindow(window, GW_OWNER);
    std::printf(
        "%p visible=%d iconic=%d zoomed=%d foreground=%d rect=%ld,%ld,%ld,%ld client=%ldx%ld "
        "style=%08lx exstyle=%08lx owner=%p owner_text=%s\n",
        static_cast<void*>(window), IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0,
        IsZoomed(window) ? 1 : 0, GetForegroundWindow() == window ? 1 : 0, outer.left, outer.top,
        outer.right - outer.left, outer.bottom - outer.top, client.right, client.bottom,
        static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
        static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
        static_cast<void*>(owner), owner ? Utf8(TextOf(owner)).c_str() : "");
  }
  return 0;
}

int PrintFace(const wchar_t* face, int pixels, int weight) {
  LOGFONTW request{};
  request.lfHeight = -pixels;
  request.lfWeight = weight;
  request.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(request.lfFaceName, face, LF_FACESIZE - 1);
  const HFONT font = CreateFontIndirectW(&request);
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font);
  wchar_t selected[LF_FACESIZE] = {};
  GetTextFaceW(screen, LF_FACESIZE, selected);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  constexpr wchar_t kCaption[] = L"クリア";
  WORD glyphs[std::size(kCaption) - 1] = {};
  GetGlyphIndicesW(screen, kCaption, std::size(glyphs), glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  const bool japanese = std::find(std::begin(glyphs), std::end(glyphs), 0xFFFF) == std::end(glyphs);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  // The bit's name says the opposite of what it means: set for a variable pitch.
  std::printf("face=%s pitch=%s japanese=%d\n", Utf8(selected).c_str(),
              (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? "variable" : "fixed",
              japanese ? 1 : 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc == 3 && std::wcscmp(argv[1], L"windows") == 0) return PrintWindows(argv[2]);
  if (argc == 5 && std::wcscmp(argv[1], L"face") == 0)
    return PrintFace(argv[2], _wtoi(argv[3]), _wtoi(argv[4]));
  std::fputs(
      "usage: win32_facts windows <caption>\n"
      "       win32_facts face <face name> <pixel height> <weight>\n",
      stderr);
  return 2;
}
