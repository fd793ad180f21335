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
/// Loads the controller a variant names as its "base" (null: reported, the variant stands alone).
using ControllerLoader = std::function<std::shared_ptr<const AnimatorController>(std::string_view path,
                                                                                  const std::string& pointer)>;

/// A controller from its JSON; clips given by path come through `loadClip`. A controller with a
/// "base" is a variant: the base's states, with the variant's own states replacing those of the
/// same name and adding the rest (a fighter's own skills over the shared moves). Null when the
/// JSON is not a controller object at all.
std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& json,
                                                           ContentIssues& issues,
                                                           const ClipLoader& loadClip,
                                                           const ControllerLoader& loadBase = {});

}  // namespace tempest::engine
