#pragma once
// AnimationLibrary: loads clip and controller files from one content folder, once each, and
// hands out the shared read-only copies.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace tempest::engine {

struct ContentError;
class ContentIssues;

class AnimationLibrary {
 public:
  /// A library reading files under `root` (paths are relative to it, '/'-separated). Every
  /// problem is logged, or with `errors` kept there instead for the caller to report.
  explicit AnimationLibrary(std::string root, std::vector<ContentError>* errors = nullptr);

  /// The game's library: the clips folder of the shipped content (assets/clips).
  static AnimationLibrary& Shared();

  /// The controller at `path`, loaded on first use; null (and logged) when it cannot be.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
  /// The clip at `path`, loaded on first use; null (and logged) when it cannot be.
  std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);
  /// The same, telling `namedAt` at `pointer` (whoever named the file) when it is missing or
  /// refused.
  std::shared_ptr<const AnimationClip> LoadClip(std::string_view path, ContentIssues& namedAt,
                                                const std::string& pointer);
  /// The base a variant names, telling `namedAt` at `pointer` when there is none or it loops.
  std::shared_ptr<const AnimatorController> LoadBaseController(std::string_view path, ContentIssues& namedAt,
                                                               const std::string& pointer);
  /// Forgets what was loaded (animators keep the copies they hold).
  void Clear();

  const std::string& root() const { return root_; }

 private:
  ContentIssues IssuesFor(std::string_view path);

  std::string root_;
  std::vector<ContentError>* errors_;
  std::vector<ContentError> logged_;  // where problems go when nobody keeps them
  // Failures are remembered as null so a broken file is reported once, not per animator.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  // The controllers being read, innermost last: a base that names one of them is a loop.
  std::vector<std::string> loadingControllers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace tempest::engine
