#pragma once
// Answers one driver request line with its response lines; it does no input or output
// itself and holds the calculator state and entry text that the requests act on.

#include <string>
#include <string_view>
#include <vector>

#include "recording_view.h"

namespace dentaku {

class RequestHandler {
 public:
  // The entry starts at "0", as the window's first activation leaves it.
  RequestHandler() = default;
  // One request line without its LF; one trailing raw CR is dropped too (a CR that belongs
  // to an argument is written \r). Each response line already escaped, without its line end.
  std::vector<std::string> Handle(std::string_view line);

 private:
  testing::RecordingView view_;
};

}  // namespace dentaku
