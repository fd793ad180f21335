#pragma once
// ContentRegistry: the types content may name. Templates create components by type name and
// data asset files name their type; other modules plug in name checks for their named
// references and checkers for their own content files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_error.h"
#include "engine/content/named_ref.h"
#include "engine/core/game_object.h"

namespace tempest::engine {

/// Checks one content file another module owns: its path under the root and its text.
using ContentFileChecker =
    std::function<void(const std::string& path, const std::string& text, ContentIssues& issues)>;
/// Checks an object tree once a template or scene file is built and wired (animation events
/// that nobody on the object answers, for one).
using ContentTreeCheck = std::function<void(const GameObject& root, ContentIssues& issues)>;
/// Checks a data asset once it is read, against content other modules own (a character's
/// fighter and portrait, for one); `contentRoot` is the folder it was read from.
using ContentAssetCheck =
    std::function<void(const DataAsset& asset, const std::string& contentRoot, ContentIssues& issues)>;

class ContentRegistry {
 public:
  ContentRegistry();
  /// The registry the game fills at start-up and every loader uses by default.
  static ContentRegistry& Shared();

  /// Lets templates create T by `name` (by default T::kTypeName).
  template <class T>
  void RegisterComponent(std::string name = T::kTypeName) {
    AddComponent(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  /// Lets files of `"type": name` load as data asset T.
  template <class T>
  void RegisterAsset(std::string name = T::kTypeName) {
    AddAsset(std::move(name), typeid(T), [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); });
  }

  /// A new component of the registered type `name`, or null.
  std::unique_ptr<Component> CreateComponent(std::string_view name) const;
  /// The name `component`'s exact type is registered under, or null.
  const std::string* ComponentName(const Component& component) const;
  /// A new data asset of the registered type `name`, or null.
  std::unique_ptr<DataAsset> CreateAsset(std::string_view name) const;
  bool HasAsset(std::string_view name) const { return assets_.find(name) != assets_.end(); }

  /// Checks names of `kind` at load ("is there a sprite called this?"). Until a module sets
  /// one, every name is accepted: the sprite, clip and audio libraries are made later.
  void SetNameCheck(NamedRefKind kind, std::function<bool(std::string_view)> check);
  /// True when `name` passes the kind's check, or no check is set.
  bool CheckName(NamedRefKind kind, std::string_view name) const;

  /// Runs `check` on every root of each template and scene file, the first time it is built.
  void AddTreeCheck(ContentTreeCheck check) { treeChecks_.push_back(std::move(check)); }
  /// Runs every tree check on `root`.
  void CheckTree(const GameObject& root, ContentIssues& issues) const;

  /// Runs `check` on every data asset of the registered type `type`, after its own AfterLoad.
  void AddAssetCheck(std::string type, ContentAssetCheck check);
  /// Runs every asset check of `asset`'s type on it.
  void CheckAsset(const DataAsset& asset, const std::string& contentRoot, ContentIssues& issues) const;

  /// Checks files whose "type" member is `type` (e.g. "AnimationClip").
  void RegisterFileKind(std::string type, ContentFileChecker checker);
  const ContentFileChecker* FileKind(std::string_view type) const;
  /// Checks every JSON file under `folder` ("sounds"), which carry no "type" member.
  void RegisterContentFolder(std::string folder, ContentFileChecker checker);
  /// The checker of the folder holding `path`, or null.
  const ContentFileChecker* FolderChecker(std::string_view path) const;

 private:
  struct ComponentType {
    std::type_index type;
    std::unique_ptr<Component> (*make)();
  };
  struct AssetType {
    std::type_index type;
    std::unique_ptr<DataAsset> (*make)();
  };
  void AddComponent(std::string name, std::type_index type, std::unique_ptr<Component> (*make)());
  void AddAsset(std::string name, std::type_index type, std::unique_ptr<DataAsset> (*make)());

  std::map<std::string, ComponentType, std::less<>> components_;
  std::map<std::type_index, std::string> componentNames_;
  std::map<std::string, AssetType, std::less<>> assets_;
  std::function<bool(std::string_view)> nameChecks_[3];
  std::map<std::string, ContentFileChecker, std::less<>> fileKinds_;
  std::map<std::string, ContentFileChecker, std::less<>> folders_;
  std::vector<ContentTreeCheck> treeChecks_;
  std::multimap<std::string, ContentAssetCheck, std::less<>> assetChecks_;
};

/// Registers component T under `name` in the shared registry.
template <class T>
void RegisterComponent(std::string name = T::kTypeName) {
  ContentRegistry::Shared().RegisterComponent<T>(std::move(name));
}
/// Registers data asset T under `name` in the shared registry.
template <class T>
void RegisterAsset(std::string name = T::kTypeName) {
  ContentRegistry::Shared().RegisterAsset<T>(std::move(name));
}

}  // namespace tempest::engine
