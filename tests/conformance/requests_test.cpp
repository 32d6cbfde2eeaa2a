// The driver's request lines as a file with CR LF line ends delivers them: one raw CR at
// the end is the line end's; an escaped or second CR is part of the argument.

#include "requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dentaku {
namespace {

using Lines = std::vector<std::string>;

TEST(RequestLines, OneTrailingRawCrIsTheLineEnd) {
  const struct {
    std::string line;
    Lines responses;
  } cases[] = {
      {"reset\r", {"ok"}},
      {"parse 12\r", {"value 4002:C000000000000000 single 41400000"}},
      {"parse 12", {"value 4002:C000000000000000 single 41400000"}},
      {"parse 12\r\r", {"EConvertError '12\\r' は浮動小数点数ではありません"}},
      {"parse 12\\r\r", {"EConvertError '12\\r' は浮動小数点数ではありません"}},
      {"parse \r", {"EConvertError '' は浮動小数点数ではありません"}},
      {"\r", {"error empty request"}},
  };
  for (const auto& [line, responses] : cases) {
    RequestHandler handler;
    EXPECT_EQ(handler.Handle(line), responses) << line;
  }
}

}  // namespace
}  // namespace dentaku
