#pragma once
// The content check behind `tempest --check-content [DIR]`: loads every content file under a
// folder the way the game would and lists every problem, with file and JSON pointer.
#include <string>
#include <vector>

#include "engine/content/content_error.h"

namespace tempest::engine {

class ContentRegistry;

/// Every error in the files under `dir`. References to templates and scenes that are not
/// shipped yet are no errors; they go to `pending` when given. Component and asset types come
/// from `registry`, so the game registers its types first.
std::vector<ContentError> CheckContent(const std::string& dir, std::vector<ContentError>* pending = nullptr);
std::vector<ContentError> CheckContent(const std::string& dir, std::vector<ContentError>* pending,
                                       const ContentRegistry& registry);

/// Runs the check and prints one line per error (and per pending reference) to stdout;
/// returns the process exit code: 0 when there is no error.
int RunContentCheck(const std::string& dir);

}  // namespace tempest::engine
