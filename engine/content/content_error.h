#pragma once
// ContentError: one problem found in a content file, named by file, JSON pointer and what the
// loader expected there. Loaders collect every error they can and fall back to defaults.
#include <string>
#include <string_view>
#include <vector>

namespace tempest::engine {

struct ContentError {
  std::string file;     // relative to the content root ("data/stages/forest.json")
  std::string pointer;  // RFC 6901 JSON pointer ("/components/2/speed"); "" is the whole file
  std::string message;  // what was expected ("expected a number, found a string")
  /// "file /pointer: message", the form the debug log and --check-content print.
  std::string ToString() const;
};

/// Appends one reference token to a JSON pointer, escaping '~' and '/'.
void AppendPointerToken(std::string& pointer, std::string_view token);

/// Where one file's loader reports: every error is logged at once and kept in `errors`.
class ContentIssues {
 public:
  /// `errors` null: a silent pass. `logEach` false: the caller sums the errors up itself.
  ContentIssues(std::string file, std::vector<ContentError>* errors, bool logEach = true)
      : file_(std::move(file)), errors_(errors), logEach_(logEach) {}
  /// Reports into `outer`'s file and errors with every pointer under `pointer`: a part of the
  /// file (a component) names its fields from itself.
  ContentIssues(const ContentIssues& outer, std::string_view pointer)
      : file_(outer.file_), prefix_(outer.prefix_ + std::string(pointer)), errors_(outer.errors_),
        logEach_(outer.logEach_) {}
  /// Reports a problem at `pointer` of this file.
  void Add(std::string pointer, std::string message);
  const std::string& file() const { return file_; }
  /// True when errors are kept (a silent pass rebuilds a scene that was checked before).
  bool recording() const { return errors_ != nullptr; }

 private:
  std::string file_;
  std::string prefix_;
  std::vector<ContentError>* errors_;
  bool logEach_;
};

}  // namespace tempest::engine
