#pragma once
// Assets: content loaded once per run and shared by everyone who references it (data assets such
// as a FloatValue or a CharacterData, and templates). AssetRef<T> is a field that names an asset
// by its path under the content root; loading resolves it through the shared AssetCache.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/content_error.h"

namespace tempest::engine {

class FieldVisitor;

/// Base of everything the asset cache holds; its path is its identity for the run.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  /// The registered type name ("FloatValue", "Template").
  virtual const char* TypeName() const = 0;
  /// The file it came from, relative to the content root; empty for one made in code.
  const std::string& path() const { return path_; }

 private:
  friend class AssetCache;
  std::string path_;
};

/// An authored record that exists once per run. Run-time writes stay in memory: nothing
/// writes an asset back to its file.
class DataAsset : public Asset {
 public:
  /// Declares the fields the file sets.
  virtual void VisitFields(FieldVisitor&) {}
  /// Runs once after the fields are read: checks values and derives what the asset caches.
  virtual void AfterLoad(ContentIssues&) {}
};

/// Gives a data asset its type name: `class FloatValue : public DataAssetOf<FloatValue>`.
template <class T, class Base = DataAsset>
class DataAssetOf : public Base {
 public:
  const char* TypeName() const override { return T::kTypeName; }
};

/// What an AssetRef accepts; one static instance per referenced type.
struct AssetRefType {
  const char* name;                   // "CharacterData"
  bool (*accepts)(const Asset& asset);  // an asset of that type (or derived)
  bool isTemplate;                    // templates may be shipped later by other modules
};

class Template;

template <class T>
inline constexpr AssetRefType kAssetRefType = {
    T::kTypeName, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; },
    std::is_same_v<T, Template>};

/// The untyped part of an asset reference, which visitors read and write.
class AssetRefBase {
 public:
  /// The referenced file, relative to the content root; empty for none.
  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  const AssetRefType& type() const { return *type_; }
  /// The loaded asset, or null when unresolved (no path, a missing file, or not loaded yet).
  Asset* asset() const { return asset_; }
  /// Points at `asset` (null: none); the path follows it.
  void Reset(Asset* asset) {
    asset_ = asset;
    path_ = asset ? asset->path() : std::string();
  }
  /// Names a file without resolving it (what a loader without a cache keeps).
  void SetPath(std::string path, Asset* resolved) {
    path_ = std::move(path);
    asset_ = resolved;
  }

 protected:
  explicit AssetRefBase(const AssetRefType* type) : type_(type) {}

 private:
  const AssetRefType* type_;
  std::string path_;
  Asset* asset_ = nullptr;
};

/// A field that references a shared asset of type T by path.
template <class T>
class AssetRef : public AssetRefBase {
 public:
  AssetRef() : AssetRefBase(&kAssetRefType<T>) {}
  AssetRef(T* asset) : AssetRefBase(&kAssetRefType<T>) { Reset(asset); }  // NOLINT: implicit
  AssetRef& operator=(T* asset) {
    Reset(asset);
    return *this;
  }
  /// The asset, or null when the reference is empty or did not resolve.
  T* get() const { return static_cast<T*>(asset()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
};

}  // namespace tempest::engine
