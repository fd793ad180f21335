/*
 * Keeps the tables of what content may name: factories for components and data assets, checks for
 * names, trees and assets, and checkers for files by type or folder. Registration fills them and
 * const lookups read them. An unknown name comes back as null, so reporting it is left to the
 * caller. Registering a name twice keeps the first factory, while a name check, file kind or
 * folder checker is replaced by the latest.
 */
#include "engine/content/content_registry.h"

#include "engine/content/project_settings.h"
#include "engine/core/assert.h"

namespace tempest::engine {

const char* NamedRefKindName(NamedRefKind kind) {
  switch (kind) {
    case NamedRefKind::Sprite: return "sprite";
    case NamedRefKind::Clip: return "animation clip";
    case NamedRefKind::AudioClip: return "audio clip";
  }
  // Reached only by a value outside the enum; with no default case, compilers can warn about a
  // kind left out above.
  return "named reference";
}

ContentRegistry::ContentRegistry() { RegisterAsset<ProjectSettings>(); }

ContentRegistry& ContentRegistry::Shared() {
  static ContentRegistry registry;
  return registry;
}

void ContentRegistry::AddComponent(std::string name, std::type_index type,
                                   std::unique_ptr<Component> (*make)()) {
  auto it = components_.find(name);
  // Registering the same type again is harmless (every test program registers at start);
  // two types under one name is a programmer's mistake.
  TEMPEST_ASSERT(it == components_.end() || it->second.type == type);
  // Needs its copy of the name before the move below. Neither emplace overwrites: a type
  // registered under two names can be created by both, but ComponentName gives the first.
  componentNames_.emplace(type, name);
  components_.emplace(std::move(name), ComponentType{type, make});
}

void ContentRegistry::AddAsset(std::string name, std::type_index type, std::unique_ptr<DataAsset> (*make)()) {
  auto it = assets_.find(name);
  TEMPEST_ASSERT(it == assets_.end() || it->second.type == type);
  assets_.emplace(std::move(name), AssetType{type, make});
}

std::unique_ptr<Component> ContentRegistry::CreateComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second.make();
}

const std::string* ContentRegistry::ComponentName(const Component& component) const {
  // typeid reads the object's dynamic type, so a class derived from a registered one is not found
  // under its base's name.
  auto it = componentNames_.find(typeid(component));
  return it == componentNames_.end() ? nullptr : &it->second;
}

std::unique_ptr<DataAsset> ContentRegistry::CreateAsset(std::string_view name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : it->second.make();
}

void ContentRegistry::SetNameCheck(NamedRefKind kind, std::function<bool(std::string_view)> check) {
  nameChecks_[static_cast<int>(kind)] = std::move(check);
}

bool ContentRegistry::CheckName(NamedRefKind kind, std::string_view name) const {
  const auto& check = nameChecks_[static_cast<int>(kind)];
  return !check || check(name);
}

void ContentRegistry::CheckTree(const GameObject& root, ContentIssues& issues) const {
  for (const ContentTreeCheck& check : treeChecks_) check(root, issues);
}

void ContentRegistry::AddAssetCheck(std::string type, ContentAssetCheck check) {
  assetChecks_.emplace(std::move(type), std::move(check));
}

void ContentRegistry::CheckAsset(const DataAsset& asset, const std::string& contentRoot, ContentIssues& issues) const {
  // Several checks may share one type; they run in the order they were added.
  const auto [first, last] = assetChecks_.equal_range(std::string_view(asset.TypeName()));
  for (auto it = first; it != last; ++it) it->second(asset, contentRoot, issues);
}

void ContentRegistry::RegisterFileKind(std::string type, ContentFileChecker checker) {
  fileKinds_[std::move(type)] = std::move(checker);
}

const ContentFileChecker* ContentRegistry::FileKind(std::string_view type) const {
  auto it = fileKinds_.find(type);
  return it == fileKinds_.end() ? nullptr : &it->second;
}

void ContentRegistry::RegisterContentFolder(std::string folder, ContentFileChecker checker) {
  folders_[std::move(folder)] = std::move(checker);
}

const ContentFileChecker* ContentRegistry::FolderChecker(std::string_view path) const {
  // The slash test keeps "sounds" from matching "sounds2/a.json". Folders are tried in name order,
  // so an outer folder wins over one inside it.
  for (const auto& [folder, checker] : folders_)
    if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/')
      return &checker;
  return nullptr;
}

}  // namespace tempest::engine
