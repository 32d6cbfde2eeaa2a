#pragma once
// Answers one driver request line with its response lines; it does no input or output
// itself and holds the calculator state and entry text that the requests act on.

#include <string>
#include <string_view>
#include <vector>

#include "driver_view.h"

namespace dentaku {

class RequestHandler {
 public:
  // The entry starts as the window's first activation leaves it.
  RequestHandler() { view_.SetEntry("0"); }
  // Each response line already escaped, without its line end.
  std::vector<std::string> Handle(std::string_view line);

 private:
  DriverView view_;
};

}  // namespace dentaku
