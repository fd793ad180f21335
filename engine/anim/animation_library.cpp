/*
 * Loads controllers and clips from JSON files under one folder and caches the outcome by path,
 * failures included. LoadController hands the reader two callbacks that lead back here: LoadClip
 * for clips in files of their own, and LoadBaseController for a base, which calls LoadController
 * again. Problems go to the caller's error list, or to the log through a scratch list.
 */
#include "engine/anim/animation_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/anim/animation_reader.h"
#include "engine/content/content_error.h"
#include "engine/platform/user_paths.h"

namespace tempest::engine {
namespace {

// Clip files are a few kilobytes; anything this large is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// Content names a file inside the clips folder: relative, '/'-separated, never climbing out.
bool IsContentPath(std::string_view path) {
  // Some platforms take a backslash as a separator, which would hide a ".." from the split below,
  // and a NUL could cut the name short in a C-level file call.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // The `<=` lets the loop see the empty part after a trailing slash: for "a/" the second pass
  // starts at 2, equal to the size, finds an empty part and refuses the path.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Shown(std::string_view path) { return "clips/" + std::string(path); }

// The file's JSON, or nullopt after telling `namedAt` (at `pointer`) why not.
std::optional<nlohmann::json> ReadJson(const std::string& root, std::string_view path,
                                       ContentIssues& namedAt, const std::string& pointer) {
  if (!IsContentPath(path)) {
    namedAt.Add(pointer,
                "refused the path \"" + std::string(path) + "\" (not a file inside clips/)");
    return std::nullopt;
  }
  const std::filesystem::path file = std::filesystem::path(root) / std::string(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    namedAt.Add(pointer, "no file " + Shown(path));
    return std::nullopt;
  }
  // file_size has to run before `ec` is tested, because it is the call that sets it; the
  // error_code form reports a failure here instead of throwing.
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) {
    namedAt.Add(pointer, Shown(path) + " is unreadable or too large for a clip file");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  nlohmann::json json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    namedAt.Add(pointer, Shown(path) + " is not well-formed JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace

AnimationLibrary::AnimationLibrary(std::string root, std::vector<ContentError>* errors)
    : root_(std::move(root)), errors_(errors) {}

AnimationLibrary& AnimationLibrary::Shared() {
  static AnimationLibrary library(AssetsRoot() + "/clips");
  return library;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(std::string_view path) {
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  ContentIssues issues = IssuesFor(path);
  std::shared_ptr<const AnimatorController> controller;
  if (auto json = ReadJson(root_, path, issues, "")) {
    // Listed only while it is being read, so that LoadBaseController can recognise a chain of
    // bases that comes back to it.
    loadingControllers_.emplace_back(path);
    controller = ReadAnimatorController(
        *json, issues,
        [this, &issues](std::string_view clipPath, const std::string& pointer) {
          return LoadClip(clipPath, issues, pointer);
        },
        [this, &issues](std::string_view basePath, const std::string& pointer) {
          return LoadBaseController(basePath, issues, pointer);
        });
    loadingControllers_.pop_back();
  }
  if (!errors_) logged_.clear();  // already in the log
  controllers_.emplace(std::string(path), controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadBaseController(std::string_view path,
                                                                             ContentIssues& namedAt,
                                                                             const std::string& pointer) {
  // This has to come before LoadController: a controller still being read is not in the cache yet,
  // so with A based on B and B based on A the two would load each other without end.
  if (std::find(loadingControllers_.begin(), loadingControllers_.end(), path) != loadingControllers_.end()) {
    namedAt.Add(pointer, "the base \"" + std::string(path) + "\" leads back to this controller; no base used");
    return nullptr;
  }
  std::shared_ptr<const AnimatorController> base = LoadController(path);
  if (!base) namedAt.Add(pointer, "no controller \"" + std::string(path) + "\" to build on");
  return base;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view path) {
  ContentIssues issues = IssuesFor(path);
  return LoadClip(path, issues, "");
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view path,
                                                                ContentIssues& namedAt,
                                                                const std::string& pointer) {
  // A remembered failure returns null without a new issue, so only the first place that names a
  // missing clip is told.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::shared_ptr<const AnimationClip> clip;
  if (auto json = ReadJson(root_, path, namedAt, pointer)) {
    // Problems inside the clip are reported under the clip's own path, while a missing, refused or
    // malformed file is reported to whoever named it.
    ContentIssues issues = IssuesFor(path);
    clip = ReadAnimationClip(*json, issues);
  }
  clips_.emplace(std::string(path), clip);
  if (!errors_) logged_.clear();  // already in the log
  return clip;
}

ContentIssues AnimationLibrary::IssuesFor(std::string_view path) {
  // Issues only log when they keep their errors, so unkept ones pass through a scratch list.
  return ContentIssues(Shown(path), errors_ ? errors_ : &logged_, /*logEach=*/errors_ == nullptr);
}

// Remembered failures go too, so a file that could not be read before is tried again on the next
// request.
void AnimationLibrary::Clear() {
  controllers_.clear();
  clips_.clear();
}

}  // namespace tempest::engine
