/*
 * Checks a whole content folder by loading it and collecting what goes wrong. CheckContent lists
 * the JSON files, loads the project settings, then passes each file to CheckFile, which picks a
 * folder checker, the scene reader, the asset cache or a file-kind checker. These share one
 * AssetCache, whose error list gathers the findings. RunContentCheck prints the result and turns
 * it into an exit status.
 */
#include "engine/content/content_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/json_text.h"
#include "engine/content/project_settings.h"
#include "engine/content/scene_loader.h"
#include "engine/content/template.h"

namespace tempest::engine {
namespace {

// Folders whose every file is ours and must name its type; elsewhere a JSON file without a
// known type belongs to a module that checks it itself (or to nobody yet).
bool InContentFolder(const std::string& path) {
  return path == "project.json" || path.starts_with("data/") || path.starts_with("templates/") ||
         path.starts_with("scenes/");
}

// Hands the file's text to `check`, or reports why it has none.
void CheckText(const ContentFileChecker& check, const std::string& path, const std::filesystem::path& file,
               ContentIssues& issues) {
  std::string text;
  if (std::string problem; !ReadTextFile(file.string(), kMaxContentBytes, text, problem))
    issues.Add("", problem);
  else
    check(path, text, issues);
}

void CheckFile(AssetCache& cache, const std::string& path, const std::filesystem::path& file) {
  const ContentRegistry& registry = cache.registry();
  ContentIssues issues(path, &cache.errorSink());
  // A folder with its own checker wins before any JSON is parsed, so its files need no "type"
  // member as far as this function is concerned.
  if (const ContentFileChecker* checker = registry.FolderChecker(path)) {
    CheckText(*checker, path, file, issues);
    return;
  }
  const AssetCache::Json* doc = cache.ReadFile(path);
  if (!doc) return;  // malformed: reported by the read
  auto type = doc->is_object() ? doc->find("type") : doc->end();
  if (!doc->is_object() || type == doc->end() || !type->is_string()) {
    if (InContentFolder(path)) issues.Add("/type", "expected a \"type\" member naming the kind of content");
    return;
  }
  const std::string& name = type->get_ref<const std::string&>();
  if (name == "Scene") {
    // Called for the errors it reports; the result is dropped.
    ReadSceneRoots(cache, path);
  } else if (name == Template::kTypeName || registry.HasAsset(name)) {
    // A file already loaded through a reference comes straight from the cache, so its errors are
    // not added twice.
    cache.Load(path);
  } else if (const ContentFileChecker* kind = registry.FileKind(name)) {
    // This checker takes text, so the file is read again although the cache holds it parsed.
    CheckText(*kind, path, file, issues);
  } else if (InContentFolder(path)) {
    issues.Add("/type", "unknown content type \"" + name + "\"");
  }
}

}  // namespace

std::vector<ContentError> CheckContent(const std::string& dir, std::vector<ContentError>* pending) {
  return CheckContent(dir, pending, ContentRegistry::Shared());
}

std::vector<ContentError> CheckContent(const std::string& dir, std::vector<ContentError>* pending,
                                       const ContentRegistry& registry) {
  // A cache of its own rather than the shared one, so the check starts with nothing loaded and can
  // run on another folder or registry.
  AssetCache cache(dir, registry);
  std::error_code ec;
  // This early return leaves `pending` unwritten.
  if (!std::filesystem::is_directory(dir, ec))
    return {ContentError{dir, "", "no content folder here"}};
  std::vector<std::string> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json")
      files.push_back(std::filesystem::relative(it->path(), dir, ec).generic_string());
  // Directory order is unspecified, so sorting keeps the load order steady between runs. The paths
  // have forward slashes from generic_string, matching the cache's keys.
  std::sort(files.begin(), files.end());
  cache.project();  // first, so its own errors lead and every file sees its names
  for (const std::string& f : files) CheckFile(cache, f, std::filesystem::path(dir) / f);
  // A listed scene without a file is noted at its index, /buildScenes/2 for the third, and does
  // not count as an error.
  const std::vector<std::string>& scenes = cache.project().buildScenes;
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / SceneFilePath(scenes[i]), ec))
      cache.AddPending({"project.json", "/buildScenes/" + std::to_string(i),
                        "scene " + SceneFilePath(scenes[i]) + " is not shipped yet"});
  // Errors arrive in load order: reading data/a.json can pull in data/b.json and put its errors
  // among those of a. Sorting groups them by file, and being stable it keeps the order found
  // within each.
  std::vector<ContentError> errors = cache.errors();
  std::stable_sort(errors.begin(), errors.end(),
                   [](const ContentError& a, const ContentError& b) { return a.file < b.file; });
  if (pending) *pending = cache.pending();
  return errors;
}

int RunContentCheck(const std::string& dir) {
  std::vector<ContentError> pending;
  const std::vector<ContentError> errors = CheckContent(dir, &pending);
  for (const ContentError& e : errors) std::printf("error: %s\n", e.ToString().c_str());
  for (const ContentError& p : pending) std::printf("pending: %s\n", p.ToString().c_str());
  std::printf("%zu content error(s) in %s\n", errors.size(), dir.c_str());
  // Pending notes are printed but do not make the check fail.
  return errors.empty() ? 0 : 1;
}

}  // namespace tempest::engine
