#pragma once
// The text that the error box shows for a failure message; it builds no box.

#include <QString>
#include <string>
#include <string_view>

namespace dentaku {

// Appends "." when the message's final character, its whole UTF-8 sequence compared
// byte by byte as unsigned values with "." (a prefix counting as the smaller), is
// greater; an empty message stays empty. So "!" through "." and control characters
// end a message unchanged, while letters, digits and every non-ASCII character,
// "。" included, get the ".".
std::string WithFinalFullStop(std::string_view message);

// Longest text the box lays out; a longer one keeps its head and its tail (where the
// final-character rule shows) around an ellipsis, so a huge entry cannot freeze the
// program while the box measures it.
inline constexpr qsizetype kMaxErrorBoxCharacters = 400;

// The message as shown: the final-character rule on the whole message, then shortened
// to kMaxErrorBoxCharacters without splitting a character.
QString ErrorBoxText(std::string_view message);

}  // namespace dentaku
