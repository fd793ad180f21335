#pragma once
// Readers for the JSON forms of clips and controllers (format: assets/clips/README.md).
// Bad content never throws: each problem goes to `issues` with its JSON pointer and what was
// expected, and the faulty part is skipped or falls back to its default.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace tempest::engine {

class ContentIssues;

/// Loads the clip file a controller names; gets the path and the JSON pointer that named it,
/// and reports its own failures (null: the state plays on, showing nothing).
using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view path,
                                                                      const std::string& pointer)>;

/// A clip from its JSON (at `pointer` of the file for an inline clip); null when the JSON is
/// not a clip object at all.
std::shared_ptr<AnimationClip> ReadAnimationClip(const nlohmann::json& json, ContentIssues& issues,
                                                 const std::string& pointer = "");
/// A controller from its JSON; clips given by path come through `loadClip`. Null when the
/// JSON is not a controller object at all.
std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& json,
                                                           ContentIssues& issues,
                                                           const ClipLoader& loadClip);

}  // namespace tempest::engine
