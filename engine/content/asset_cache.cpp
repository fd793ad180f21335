/*
 * Turns paths of JSON files under one root into shared objects. A path is checked and used as the
 * key, its parsed text is kept in files_, and the object built from it in assets_, where a null
 * entry records a load that failed. Load serves direct requests and ResolveRef serves references
 * met while another file is being read, so loading can recurse through LoadParsed and
 * LoadTemplate. Both put the new object in assets_ before reading its contents, which ends the
 * recursion when files refer to each other. Problems gather in errors_, while references to
 * templates that do not exist yet go to pending_.
 */
#include "engine/content/asset_cache.h"

#include <filesystem>

#include "engine/content/json_field_reader.h"
#include "engine/content/json_text.h"
#include "engine/content/object_tree_reader.h"
#include "engine/content/project_settings.h"
#include "engine/content/template.h"
#include "engine/platform/user_paths.h"

namespace tempest::engine {

AssetCache::AssetCache(std::string root, const ContentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {}

// Defined here because the header only forward-declares ProjectSettings, and destroying
// defaultProject_ needs the complete type.
AssetCache::~AssetCache() = default;

AssetCache& AssetCache::Shared() {
  static AssetCache cache(AssetsRoot());
  return cache;
}

std::string AssetCache::NormalizePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos || !path.ends_with(".json"))
    return {};
  std::size_t start = 0;
  // Walks the segments between slashes, so "data//x.json" fails on its empty middle and
  // "data/../x.json" on its "..". For "data/x.json" start goes 0, 5, 12 and passes the size of 11,
  // which ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return {};
    start = end + 1;
  }
  return std::string(path);
}

void AssetCache::AddPending(ContentError note) {
  // One place in one file is noted once: the first message stays and a later one for the same
  // pointer is dropped.
  for (const ContentError& p : pending_)
    if (p.file == note.file && p.pointer == note.pointer) return;
  pending_.push_back(std::move(note));
}

const AssetCache::Json* AssetCache::ReadFile(std::string_view path, bool* missing) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    FileEntry entry;
    const std::filesystem::path file = std::filesystem::path(root_) / std::string(path);
    std::error_code ec;
    // A file that cannot be read or parsed is reported once, against the file itself.
    ContentIssues own(std::string(path), &errors_);
    // A missing file is no error at this level; the flag leaves each caller to decide what it
    // means.
    if (!std::filesystem::is_regular_file(file, ec)) {
      entry.missing = true;
    } else {
      auto json = std::make_unique<Json>();
      std::string text;
      std::string problem;
      if (ReadTextFile(file.string(), kMaxContentBytes, text, problem) && ParseJsonText(text, *json, problem))
        entry.json = std::move(json);
      else
        own.Add("", problem);
    }
    // Failures are stored too, so the file is not read or reported again. The document sits behind
    // a unique_ptr, so pointers handed out hold while nested loads add more files.
    it = files_.emplace(std::string(path), std::move(entry)).first;
  }
  if (missing) *missing = it->second.missing;
  return it->second.json.get();
}

Asset* AssetCache::Load(std::string_view rawPath) {
  const std::string path = NormalizePath(rawPath);
  if (path.empty()) {
    Log("Asset path \"" + std::string(rawPath) + "\" is not a JSON file under the content root");
    return nullptr;
  }
  if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
  bool missing = false;
  const Json* doc = ReadFile(path, &missing);
  if (missing) Log("Asset " + path + " is missing");
  if (!doc) {
    // The null entry makes later loads of this path return null at once, without another log line.
    assets_.emplace(path, nullptr);
    return nullptr;
  }
  return LoadParsed(path, *doc);
}

Asset* AssetCache::LoadParsed(const std::string& path, const Json& doc) {
  ContentIssues issues(path, &errors_);
  auto fail = [&] {
    assets_.emplace(path, nullptr);
    return nullptr;
  };
  if (!doc.is_object()) {
    issues.Add("", "expected an object, found " + JsonFieldReader::Describe(doc));
    return fail();
  }
  auto type = doc.find("type");
  if (type == doc.end() || !type->is_string()) {
    issues.Add("/type", "expected a \"type\" member naming the kind of content");
    return fail();
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  if (typeName == Template::kTypeName) return LoadTemplate(path, doc, issues);
  std::unique_ptr<DataAsset> asset = registry_.CreateAsset(typeName);
  if (!asset) {
    // A scene, or a kind with its own file checker, is valid content but no asset, so it yields
    // null without an error.
    if (typeName != "Scene" && !registry_.FileKind(typeName))
      issues.Add("/type", "unknown asset type \"" + typeName + "\"");
    return fail();
  }
  asset->path_ = path;
  DataAsset* a = asset.get();
  // In the cache before its fields are read, so assets that reference each other meet the
  // same object.
  assets_.emplace(path, std::move(asset));
  ReadContext ctx;
  ctx.issues = &issues;
  ctx.cache = this;
  ctx.registry = &registry_;
  JsonFieldReader(doc, "", ctx, {"type"}).Read([a](FieldVisitor& v) { a->VisitFields(v); });
  // Needs the fields read above. When assets refer to each other, the inner one gets here while
  // the outer is still being read, so AfterLoad must not count on referenced assets being
  // complete.
  a->AfterLoad(issues);
  registry_.CheckAsset(*a, root_, issues);
  return a;
}

Template* AssetCache::LoadTemplate(const std::string& path, const Json& doc, ContentIssues& issues) {
  auto owned = std::make_unique<Template>();
  owned->path_ = path;
  Template* t = owned.get();
  assets_.emplace(path, std::move(owned));
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "type" && it.key() != "root" && it.key() != "base")
      issues.Add("/" + it.key(),
                 "unknown member \"" + it.key() + "\" (a template has \"type\", \"root\" and, for a variant, \"base\")");
  // The cached template gets its root_ only at the end of this method, so the list marks a path
  // whose entry exists but has no finished tree.
  templatesLoading_.push_back(path);
  ObjectTreeReader reader(issues, *this);
  std::unique_ptr<GameObject> root;
  auto r = doc.find("root");
  if (auto base = doc.find("base"); base != doc.end())
    root = reader.ReadVariant(*base, r == doc.end() ? nullptr : &*r);
  else if (r == doc.end())
    issues.Add("/root", "expected the template's root object");
  else
    root = reader.ReadEntry(*r, "/root");
  // A failed read still gives the template an empty root named after the file, "enemy" for
  // templates/enemy.json, so the steps below and users of the template have an object to work on.
  if (!root) root = std::make_unique<GameObject>(std::filesystem::path(path).stem().string());
  reader.ResolveRefs({root.get()});
  reader.CheckComponents();
  templatesLoading_.pop_back();
  registry_.CheckTree(*root, issues);
  t->root_ = std::move(root);
  return t;
}

Asset* AssetCache::ResolveRef(std::string_view rawPath, const AssetRefType& type, ContentIssues& issues,
                              const std::string& pointer) {
  const std::string path = NormalizePath(rawPath);
  if (path.empty()) {
    issues.Add(pointer, "expected the path of a " + std::string(type.name) +
                            " file under the content root (\"data/x.json\"), found \"" + std::string(rawPath) + "\"");
    return nullptr;
  }
  Asset* asset = nullptr;
  // The entry may be an asset still being read, or null for one that failed earlier; that null is
  // passed on without a second report.
  if (auto it = assets_.find(path); it != assets_.end()) {
    asset = it->second.get();
  } else {
    bool missing = false;
    const Json* doc = ReadFile(path, &missing);
    // Nothing goes into assets_ for a missing file here, so each reference to it is reported at
    // its own pointer.
    if (missing) {
      if (type.isTemplate) {
        if (issues.recording())
          AddPending({issues.file(), pointer, "template " + path + " is not shipped yet"});
      } else {
        issues.Add(pointer, "no " + std::string(type.name) + " file at " + path);
      }
      return nullptr;
    }
    if (!doc) return nullptr;  // its own errors are reported against it
    asset = LoadParsed(path, *doc);
  }
  if (asset && !type.accepts(*asset)) {
    issues.Add(pointer, "expected a " + std::string(type.name) + ", but " + path + " holds a " + asset->TypeName());
    return nullptr;
  }
  return asset;
}

const ProjectSettings& AssetCache::project() {
  if (project_) return *project_;
  constexpr const char* kProjectFile = "project.json";
  std::error_code ec;
  // Tested first because Load would log a missing file, and a root without project settings is
  // allowed.
  if (std::filesystem::is_regular_file(std::filesystem::path(root_) / kProjectFile, ec))
    project_ = dynamic_cast<ProjectSettings*>(Load(kProjectFile));
  // Also reached when the file is broken or holds another type. The defaults go through AfterLoad
  // as a loaded asset does, but with no error list to fill.
  if (!project_) {
    defaultProject_ = std::make_unique<ProjectSettings>();
    ContentIssues none("", nullptr);
    defaultProject_->AfterLoad(none);
    project_ = defaultProject_.get();
  }
  return *project_;
}

}  // namespace tempest::engine
