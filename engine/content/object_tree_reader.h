#pragma once
// ObjectTreeReader: builds detached object trees from template and scene JSON. An entry is an
// object (name, tag, layer, active, transform, components by type name with their fields,
// children) or an instance of a template with overrides. A template variant is built the same
// way as an instance: a copy of its base with the variant's root read as overrides. Ref fields
// are collected while reading and pointed at their targets once every root of the file exists.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/json_field_reader.h"
#include "engine/core/game_object.h"

namespace tempest::engine {

class AssetCache;

class ObjectTreeReader {
 public:
  using Json = nlohmann::ordered_json;

  ObjectTreeReader(ContentIssues& issues, AssetCache& cache);

  /// A detached tree from the entry at `pointer`: an inline object, or a copy of the template
  /// it names with its overrides. Null only when the entry is not an object.
  std::unique_ptr<GameObject> ReadEntry(const Json& entry, const std::string& pointer);
  /// A template variant's tree: a copy of the template `base` names, with `root` (null: none)
  /// applied as an instance's overrides. Stands as an empty object when the base is missing,
  /// of another type or part of a loop of bases.
  std::unique_ptr<GameObject> ReadVariant(const Json& base, const Json* root);
  /// Points every Ref read so far at its target: a path of names from one of `roots`.
  void ResolveRefs(const std::vector<GameObject*>& roots);
  /// Runs each component's own check (Component::CheckFields) on every component this file
  /// set fields of; call it once the references are resolved.
  void CheckComponents();

  /// The object at `path` ("Fighter/Body") under `roots`, or null with `error` set (no such
  /// object, or two siblings share a name on the way).
  static GameObject* FindPath(const std::vector<GameObject*>& roots, std::string_view path, std::string& error);

 private:
  std::unique_ptr<GameObject> ReadObject(const Json& j, const std::string& pointer);
  std::unique_ptr<GameObject> ReadInstance(const Json& j, const std::string& pointer);
  enum class CopyKind { Instance, Variant };
  std::unique_ptr<GameObject> ReadCopy(CopyKind kind, const Json& path, const std::string& pathPointer,
                                       const Json& j, const std::string& pointer,
                                       std::initializer_list<std::string_view> reserved);
  void ReadSettings(GameObject& o, const Json& j, const std::string& pointer,
                    std::initializer_list<std::string_view> reserved);
  void ReadLayer(GameObject& o, const Json& j, const std::string& pointer);
  void ReadComponents(GameObject& o, const Json& j, const std::string& pointer, bool overrideExisting);
  void ReadChildren(GameObject& o, const Json& j, const std::string& pointer);
  void ReadOverrides(GameObject& instance, const Json& j, const std::string& pointer);
  void ReadFields(Component& c, const Json& j, const std::string& pointer);

  ContentIssues& issues_;
  AssetCache& cache_;
  ReadContext ctx_;
  std::vector<PendingObjectRef> refs_;
  // The components this file set fields of, and where.
  struct ReadComponent {
    const Component* component;
    std::string pointer;
  };
  std::vector<ReadComponent> read_;
  int depth_ = 0;
};

}  // namespace tempest::engine
