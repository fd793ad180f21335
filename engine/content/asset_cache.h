#pragma once
// AssetCache: one shared object per content file for the whole run. Data assets and templates
// load on first use (a reference to one loads it with the referencing file); run-time writes
// to them are never written back. Every problem met is logged and kept for the content check.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"
#include "engine/content/content_error.h"
#include "engine/content/content_registry.h"
#include "engine/core/log.h"

namespace tempest::engine {

class ProjectSettings;
class Template;

class AssetCache {
 public:
  using Json = nlohmann::ordered_json;

  /// A cache over the files under `root`, making types from `registry`.
  explicit AssetCache(std::string root, const ContentRegistry& registry = ContentRegistry::Shared());
  ~AssetCache();
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  /// The run's cache over the shipped assets (AssetsRoot()).
  static AssetCache& Shared();

  /// The data asset at `path` ("data/values/player_health.json") as a T, loaded on first use;
  /// null, with a log line, when the file is missing, broken or holds another type.
  template <class T>
  T* Get(std::string_view path) {
    Asset* a = Load(path);
    if (!a) return nullptr;
    if (T* t = dynamic_cast<T*>(a)) return t;
    Log("Asset " + std::string(path) + " is a " + a->TypeName() + ", not a " + T::kTypeName);
    return nullptr;
  }
  /// The asset at `path` of whatever type it holds, or null.
  Asset* Load(std::string_view path);
  /// The project settings: project.json under the root, or the engine's defaults without one.
  const ProjectSettings& project();

  /// For readers: the asset a reference written at `pointer` of `issues`'s file names.
  /// Reports a bad path, a missing file or another type there; a template that is not
  /// shipped yet is noted as pending instead.
  Asset* ResolveRef(std::string_view path, const AssetRefType& type, ContentIssues& issues,
                    const std::string& pointer);

  /// The parsed text of the content file at a normalised `path`, or null: missing
  /// (`*missing` set, nothing reported) or unreadable or malformed (reported against the
  /// file). Files are read once and kept.
  const Json* ReadFile(std::string_view path, bool* missing = nullptr);

  /// A path under the root in its one spelling, or "" when it could climb out or is no JSON
  /// file ("../x", "/etc/x", "a\\b", "data/x.txt").
  static std::string NormalizePath(std::string_view path);

  const std::string& root() const { return root_; }
  const ContentRegistry& registry() const { return registry_; }
  /// Every error met while loading, in the order found.
  const std::vector<ContentError>& errors() const { return errors_; }
  /// Where the errors go; loaders outside the cache (scenes) report here too.
  std::vector<ContentError>& errorSink() { return errors_; }
  /// References to templates and scenes that other modules have not shipped yet.
  const std::vector<ContentError>& pending() const { return pending_; }
  /// Notes a reference to content that is not shipped yet.
  void AddPending(ContentError note);
  /// True the first time it is asked about `path`: loaders that rebuild from a file report
  /// its errors once.
  bool MarkReported(const std::string& path) { return reported_.insert(path).second; }
  /// The templates being read right now, outermost first: a reader that meets one of them
  /// again has found a loop.
  const std::vector<std::string>& templatesLoading() const { return templatesLoading_; }

 private:
  struct FileEntry {
    std::unique_ptr<Json> json;  // null: missing or broken
    bool missing = false;
  };
  Asset* LoadParsed(const std::string& path, const Json& doc);
  Template* LoadTemplate(const std::string& path, const Json& doc, ContentIssues& issues);

  std::string root_;
  const ContentRegistry& registry_;
  std::map<std::string, FileEntry, std::less<>> files_;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;  // null: failed to load
  std::unique_ptr<ProjectSettings> defaultProject_;
  ProjectSettings* project_ = nullptr;
  std::vector<ContentError> errors_;
  std::vector<ContentError> pending_;
  std::set<std::string, std::less<>> reported_;
  std::vector<std::string> templatesLoading_;
};

}  // namespace tempest::engine
