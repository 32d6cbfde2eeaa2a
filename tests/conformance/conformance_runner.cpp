// Feeds one case file through dentaku-driver and compares its responses.
//
// Case files (tests/conformance/cases/*.txt) are UTF-8 text, read line by line:
//   # ...        a comment; blank lines are ignored too
//   > REQUEST    one request, sent to the driver as it stands after "> "
//   anything     one expected response line of the request above, in order
// A request is followed by all of its response lines and nothing else; the escapes of
// requests and responses are the driver's own (\\ \t \r \n \xHH).
//
// Usage: dentaku-conformance-runner DRIVER CASE_FILE WORK_DIRECTORY

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Expected {
  std::string line;
  int caseLine;  // where the line stands in the case file
  std::string request;
};

struct CaseFile {
  std::vector<std::string> requests;
  std::vector<Expected> responses;
};

bool ReadCaseFile(const std::filesystem::path& path, CaseFile& cases) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("> ", 0) == 0) {
      cases.requests.push_back(line.substr(2));
    } else if (cases.requests.empty()) {
      std::cerr << path.string() << ":" << number << ": a response before any request\n";
      return false;
    } else {
      cases.responses.push_back({line, number, cases.requests.back()});
    }
  }
  return true;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " DRIVER CASE_FILE WORK_DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path driver = argv[1];
  const std::filesystem::path caseFile = argv[2];
  const std::filesystem::path work = argv[3];
  CaseFile cases;
  if (!ReadCaseFile(caseFile, cases)) {
    std::cerr << "cannot read " << caseFile.string() << "\n";
    return 2;
  }
  std::filesystem::create_directories(work);
  const std::filesystem::path input = work / (caseFile.stem().string() + ".requests");
  const std::filesystem::path output = work / (caseFile.stem().string() + ".responses");
  {
    std::ofstream requests(input, std::ios::binary);
    for (const std::string& request : cases.requests) requests << request << '\n';
  }
  std::string command =
      "\"" + driver.string() + "\" < \"" + input.string() + "\" > \"" + output.string() + "\"";
#ifdef _WIN32
  // std::system runs cmd /c, which drops the first and the last quote of a command that
  // starts with one: one more pair keeps the quotes around each path.
  command = "\"" + command + "\"";
#endif
  if (std::system(command.c_str()) != 0) {
    std::cerr << "the driver failed: " << command << "\n";
    return 1;
  }
  const std::vector<std::string> got = ReadLines(output);
  int mismatches = 0;
  for (std::size_t i = 0; i < cases.responses.size(); ++i) {
    const Expected& expected = cases.responses[i];
    const std::string actual = i < got.size() ? got[i] : "(no more responses)";
    if (actual == expected.line) continue;
    std::cerr << caseFile.string() << ":" << expected.caseLine << ": after > " << expected.request
              << "\n  expected: " << expected.line << "\n  got:      " << actual << "\n";
    // Later lines are out of step once one is missing or extra.
    if (++mismatches == 1 && got.size() != cases.responses.size()) break;
  }
  if (got.size() > cases.responses.size())
    std::cerr << caseFile.string() << ": " << got.size() - cases.responses.size()
              << " responses more than expected, first: " << got[cases.responses.size()] << "\n";
  if (mismatches != 0 || got.size() != cases.responses.size()) return 1;
  std::cout << cases.requests.size() << " requests answered as expected\n";
  return 0;
}
