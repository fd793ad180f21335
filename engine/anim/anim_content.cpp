#include "engine/anim/anim_content.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animation_events.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animation_reader.h"
#include "engine/anim/animator.h"
#include "engine/content/content_registry.h"
#include "engine/platform/user_paths.h"

namespace tempest::engine {
namespace {

// Controllers list "states"; every other file of the folder is a clip.
void CheckClipsFile(const std::string&, const std::string& text, ContentIssues& issues) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    issues.Add("", "not well-formed JSON");
    return;
  }
  if (!json.is_object() || !json.contains("states")) {
    ReadAnimationClip(json, issues);
    return;
  }
  // The clips a controller names are read to judge the controller (their "next" and "loop"),
  // but their own errors are kept aside: the check reports them at the clip's file.
  std::vector<ContentError> clipErrors;
  AnimationLibrary clips(AssetsRoot() + "/clips", &clipErrors);
  ReadAnimatorController(
      json, issues,
      [&](std::string_view path, const std::string& pointer) { return clips.LoadClip(path, issues, pointer); },
      [&](std::string_view path, const std::string& pointer) { return clips.LoadBaseController(path, issues, pointer); });
}

}  // namespace

void RegisterAnimContent(ContentRegistry& registry) {
  registry.RegisterComponent<Animator>();
  registry.RegisterContentFolder("clips", CheckClipsFile);
  // Every event a template's clips fire must have a component on the object that answers it.
  registry.AddTreeCheck([](const GameObject& root, ContentIssues& issues) {
    std::vector<std::string> unanswered;
    AnimationEvents::CheckTree(const_cast<GameObject&>(root), unanswered);
    for (const std::string& message : unanswered) issues.Add("", message);
  });
}

}  // namespace tempest::engine
