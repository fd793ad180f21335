/*
 * Turns content errors into text, builds escaped JSON pointers and files each report under its own
 * file, dropping it when no error list was given.
 */
#include "engine/content/content_error.h"

#include "engine/core/log.h"

namespace tempest::engine {

std::string ContentError::ToString() const {
  return file + " " + (pointer.empty() ? std::string("(root)") : pointer) + ": " + message;
}

void AppendPointerToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  // The token is escaped one character at a time: "a/b~c" is appended as "/a~1b~0c".
  for (char c : token) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

void ContentIssues::Add(std::string pointer, std::string message) {
  if (!errors_) return;
  ContentError e{file_, prefix_.empty() ? std::move(pointer) : prefix_ + pointer, std::move(message)};
  if (logEach_) Log("Content error: " + e.ToString());
  errors_->push_back(std::move(e));
}

}  // namespace tempest::engine
