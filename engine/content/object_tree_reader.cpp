/*
 * Turns JSON entries into GameObject trees, either built fresh or cloned from a template with
 * changes laid over the clone. ReadEntry picks the way, and both share the readers for settings,
 * layer, components and children, the last of which recurses into ReadEntry. Reading only queues
 * references in refs_ and components in read_; ResolveRefs and CheckComponents work through these
 * lists afterwards, so the trees must still be alive then. Problems go to the issues and reading
 * carries on with the rest.
 */
#include "engine/content/object_tree_reader.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/asset_cache.h"
#include "engine/content/project_settings.h"
#include "engine/content/template.h"

namespace tempest::engine {
namespace {

struct TransformFields {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  void VisitFields(FieldVisitor& v) {
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
  }
};

// The object's own settings as one record, so they read (and report) like any fields.
struct ObjectSettings {
  std::string name;
  std::string tag;
  bool active = true;
  TransformFields transform;
  void VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("tag", tag);
    v.Field("active", active);
    v.Field("transform", transform);
  }
};

std::string Index(const std::string& pointer, std::size_t i) { return pointer + "/" + std::to_string(i); }

template <class Children>
GameObject* FindUnique(const Children& list, std::string_view name, std::string_view under, std::string& error) {
  // Counts all matches instead of stopping at the first, so two siblings with one name are an
  // error and never settled by their order. The error text is set only when null is returned.
  GameObject* found = nullptr;
  int count = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->name() == name) {
      found = list[i];
      ++count;
    }
  if (count == 1) return found;
  error = count == 0 ? "no object named \"" + std::string(name) + "\" under " + std::string(under)
                     : std::to_string(count) + " objects named \"" + std::string(name) + "\" under " +
                           std::string(under) + ": the path is ambiguous";
  return nullptr;
}

std::vector<GameObject*> ChildrenOf(const GameObject& o) {
  std::vector<GameObject*> c;
  for (int i = 0; i < o.childCount(); ++i) c.push_back(o.GetChild(i));
  return c;
}

// The object at `path` below `base` ("" is base itself).
GameObject* FindBelow(GameObject& base, std::string_view path, std::string& error) {
  GameObject* o = &base;
  std::string under = "\"" + base.name() + "\"";
  // "Body/Hand" takes two rounds: Body among the children of base, then Hand among Body's. "Body/"
  // ends at Body, because nothing is left after the slash.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    o = FindUnique(ChildrenOf(*o), name, under, error);
    if (!o) return nullptr;
    under = "\"" + o->name() + "\"";
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return o;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(ContentIssues& issues, AssetCache& cache) : issues_(issues), cache_(cache) {
  ctx_.issues = &issues_;
  ctx_.cache = &cache_;
  ctx_.registry = &cache_.registry();
  // With this list set, Ref fields are queued with their path instead of being reported as errors.
  ctx_.objectRefs = &refs_;
}

// The first name is looked up among the roots and the rest below the root found:
// "Fighter/Body/Hand" searches for "Body/Hand" under Fighter.
GameObject* ObjectTreeReader::FindPath(const std::vector<GameObject*>& roots, std::string_view path,
                                       std::string& error) {
  const std::size_t slash = path.find('/');
  GameObject* root = FindUnique(roots, path.substr(0, slash), "the file's roots", error);
  if (!root) return nullptr;
  return slash == std::string_view::npos ? root : FindBelow(*root, path.substr(slash + 1), error);
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadEntry(const Json& entry, const std::string& pointer) {
  if (!entry.is_object()) {
    issues_.Add(pointer, "expected an object entry, found " + JsonFieldReader::Describe(entry));
    return nullptr;
  }
  // Each level of children is a level of recursion here; no real tree comes near this.
  constexpr int kMaxDepth = 64;
  // The outermost entry sees depth_ 0, so 64 levels are read and the 65th is refused. Returning
  // before the increment keeps the counter balanced.
  if (depth_ >= kMaxDepth) {
    issues_.Add(pointer, "objects nested more than 64 deep; this one and its children are skipped");
    return nullptr;
  }
  ++depth_;
  auto o = entry.contains("template") ? ReadInstance(entry, pointer) : ReadObject(entry, pointer);
  --depth_;
  return o;
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadObject(const Json& j, const std::string& pointer) {
  auto o = std::make_unique<GameObject>();
  // The reserved members are read by the calls that follow; unless named here, the settings reader
  // would take them for undeclared ones.
  ReadSettings(*o, j, pointer, {"layer", "components", "children"});
  ReadLayer(*o, j, pointer);
  ReadComponents(*o, j, pointer, false);
  ReadChildren(*o, j, pointer);
  return o;
}

// ReadEntry has already found "template"; operator[] on a const JSON object is undefined for a
// missing key.
std::unique_ptr<GameObject> ObjectTreeReader::ReadInstance(const Json& j, const std::string& pointer) {
  return ReadCopy(CopyKind::Instance, j["template"], pointer + "/template", j, pointer,
                  {"template", "layer", "components", "children", "overrides"});
}

// A null root means no overrides. One of the wrong kind is reported and then treated the same way,
// so the variant still comes out as a copy of its base.
std::unique_ptr<GameObject> ObjectTreeReader::ReadVariant(const Json& base, const Json* root) {
  static const Json kNoOverrides = Json::object();
  if (root && !root->is_object()) {
    issues_.Add("/root", "expected the variant's overrides as an object, found " + JsonFieldReader::Describe(*root));
    root = nullptr;
  }
  return ReadCopy(CopyKind::Variant, base, "/base", root ? *root : kNoOverrides, "/root",
                  {"layer", "components", "children", "overrides"});
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadCopy(CopyKind kind, const Json& path, const std::string& pathPointer,
                                                       const Json& j, const std::string& pointer,
                                                       std::initializer_list<std::string_view> reserved) {
  // An instance may name a template another module ships later; a variant is nothing without
  // its base, so a missing base is an error.
  static constexpr AssetRefType kBaseType = {Template::kTypeName, kAssetRefType<Template>.accepts, false};
  const Template* tmpl = nullptr;
  if (!path.is_string())
    issues_.Add(pathPointer, "expected the path of a template file, found " + JsonFieldReader::Describe(path));
  else
    tmpl = static_cast<const Template*>(cache_.ResolveRef(
        path.get<std::string>(), kind == CopyKind::Variant ? kBaseType : kAssetRefType<Template>, issues_, pathPointer));
  if (tmpl && !tmpl->root()) {
    // Only a template still being read has no tree yet: we are inside it.
    std::string chain;
    // The chain starts where this template was first entered: with X, A and B loading and B naming
    // A, it reads "A -> B -> A", leaving X out.
    const std::vector<std::string>& loading = cache_.templatesLoading();
    for (auto it = std::find(loading.begin(), loading.end(), tmpl->path()); it != loading.end(); ++it)
      chain += *it + " -> ";
    chain += tmpl->path();
    issues_.Add(pathPointer, kind == CopyKind::Variant ? "the chain of bases loops: " + chain
                                                       : "template " + tmpl->path() + " contains itself: " + chain);
    tmpl = nullptr;
  }
  // Without its template the entry still stands as an empty object, so the rest of the file
  // (and references to it) keep their places.
  std::unique_ptr<GameObject> o =
      tmpl ? tmpl->root()->CloneTree()
           : std::make_unique<GameObject>(path.is_string() ? std::filesystem::path(path.get<std::string>()).stem().string()
                                                           : std::string("GameObject"));
  ReadSettings(*o, j, pointer, reserved);
  ReadLayer(*o, j, pointer);
  // Without a template there is nothing to override: component entries holding only changes would
  // become new components, and each override path would fail with an error of its own.
  if (tmpl) {
    ReadComponents(*o, j, pointer, true);
    ReadOverrides(*o, j, pointer);
  }
  // The entry's own children come after its overrides, so they can neither be reached by an
  // override path nor make one ambiguous by sharing a name with a template's object.
  ReadChildren(*o, j, pointer);
  return o;
}

void ObjectTreeReader::ReadSettings(GameObject& o, const Json& j, const std::string& pointer,
                                    std::initializer_list<std::string_view> reserved) {
  Transform& t = o.transform();
  // Starting from the object's current values is what makes absent members keep them: on a clone
  // with scale 2, an entry that gives only a position leaves the scale at 2.
  ObjectSettings s{o.name(), o.tag(), o.activeSelf(), {t.localPosition(), t.localEulerAngles(), t.localScale()}};
  // Kept to see whether the angles changed. Writing the same angles again counts as no change and
  // leaves the stored rotation alone.
  const glm::vec3 rotation = s.transform.rotation;
  JsonFieldReader(j, pointer, ctx_, reserved).Read([&](FieldVisitor& v) { s.VisitFields(v); });
  o.SetName(s.name);
  // Only a changed tag is looked up, so a tag the object already carries is not checked again. An
  // unknown one is reported and the old tag stays.
  if (s.tag != o.tag()) {
    const ProjectSettings& project = cache_.project();
    if (project.HasTag(s.tag)) {
      o.SetTag(s.tag);
    } else {
      std::string tags;
      for (const std::string& tag : project.tags) tags += (tags.empty() ? "" : ", ") + tag;
      issues_.Add(pointer + "/tag", "unknown tag \"" + s.tag + "\" (tags: " + tags + ")");
    }
  }
  o.SetActive(s.active);
  t.SetLocalPosition(s.transform.position);
  // Only a written rotation is applied: going through Euler angles would blur a template's.
  if (s.transform.rotation != rotation) t.SetLocalRotation(Transform::FromEuler(s.transform.rotation));
  t.SetLocalScale(s.transform.scale);
}

void ObjectTreeReader::ReadLayer(GameObject& o, const Json& j, const std::string& pointer) {
  auto it = j.find("layer");
  if (it == j.end()) return;
  const ProjectSettings& project = cache_.project();
  // A name the project lacks, an index outside 0 to kMaxLayers - 1 and a fraction form such as 2.0
  // all fall through to the one error below, leaving the layer as it was.
  if (it->is_string()) {
    const int layer = project.LayerIndex(it->get<std::string>());
    if (layer >= 0) {
      o.SetLayer(layer);
      return;
    }
  } else if (it->is_number_integer() && it->get<std::int64_t>() >= 0 &&
             it->get<std::int64_t>() < ProjectSettings::kMaxLayers) {
    o.SetLayer(static_cast<int>(it->get<std::int64_t>()));
    return;
  }
  std::string layers;
  for (const std::string& l : project.layers) layers += (layers.empty() ? "" : ", ") + l;
  issues_.Add(pointer + "/layer",
              "expected a layer name (" + layers + ") or index, found " + JsonFieldReader::Describe(*it));
}

void ObjectTreeReader::ReadFields(Component& c, const Json& j, const std::string& pointer) {
  // "enabled" is handled here for every component, outside its declared fields, and is therefore
  // reserved in the field reader below.
  if (auto e = j.find("enabled"); e != j.end()) {
    if (e->is_boolean())
      c.SetEnabled(e->get<bool>());
    else
      issues_.Add(pointer + "/enabled", "expected true or false, found " + JsonFieldReader::Describe(*e));
  }
  JsonFieldReader(j, pointer, ctx_, {"type", "enabled"}).Read([&](FieldVisitor& v) { c.VisitFields(v); });
  // Several entries can reach the same component, for instance two overrides with one path. It is
  // recorded once, under the first pointer, so its check runs once. Components cloned and left
  // untouched are not recorded.
  const bool seen = std::any_of(read_.begin(), read_.end(), [&](const ReadComponent& r) { return r.component == &c; });
  if (!seen) read_.push_back({&c, pointer});
}

// With overrideExisting, an entry changes the matching component already on the object and adds a
// new one only when none is left to match. Without it, each valid entry makes a new component.
void ObjectTreeReader::ReadComponents(GameObject& o, const Json& j, const std::string& pointer, bool overrideExisting) {
  auto list = j.find("components");
  if (list == j.end()) return;
  const std::string at = pointer + "/components";
  if (!list->is_array()) {
    issues_.Add(at, "expected an array of components, found " + JsonFieldReader::Describe(*list));
    return;
  }
  const ContentRegistry& registry = cache_.registry();
  std::vector<std::string> seen;  // types met so far: the n-th entry of a type overrides the n-th component
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& c = (*list)[i];
    const std::string cp = Index(at, i);
    if (!c.is_object()) {
      issues_.Add(cp, "expected a component object, found " + JsonFieldReader::Describe(c));
      continue;
    }
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) {
      issues_.Add(cp + "/type", "expected the component's type name");
      continue;
    }
    const std::string& name = type->get_ref<const std::string&>();
    Component* target = nullptr;
    if (overrideExisting) {
      // For a second "Collider" entry nth is 1: the first Collider lowers it to 0 and the second
      // is taken. The decrement runs only on a name match and the loop ends at 0, so it cannot
      // wrap.
      std::size_t nth = static_cast<std::size_t>(std::count(seen.begin(), seen.end(), name));
      for (const auto& existing : o.components()) {
        // Entries are matched by registry name; a component the registry has no name for goes by
        // its TypeName().
        const std::string* n = registry.ComponentName(*existing);
        if ((n ? *n : std::string(existing->TypeName())) == name && nth-- == 0) {
          target = existing.get();
          break;
        }
      }
      seen.push_back(name);
    }
    std::unique_ptr<Component> made;
    if (!target) {
      made = registry.CreateComponent(name);
      if (!made) {
        issues_.Add(cp + "/type", "unknown component type \"" + name + "\"");
        continue;
      }
      target = made.get();
    }
    ReadFields(*target, c, cp);
    // Passing on the unique_ptr does not move the component itself, so the addresses queued while
    // reading its fields stay good.
    if (made) o.AddComponent(std::move(made));
  }
}

void ObjectTreeReader::ReadChildren(GameObject& o, const Json& j, const std::string& pointer) {
  auto list = j.find("children");
  if (list == j.end()) return;
  if (!list->is_array()) {
    issues_.Add(pointer + "/children", "expected an array of objects, found " + JsonFieldReader::Describe(*list));
    return;
  }
  // The index counts entries in the file, so error pointers stay right even after an unreadable
  // child was skipped.
  for (std::size_t i = 0; i < list->size(); ++i)
    if (auto child = ReadEntry((*list)[i], Index(pointer + "/children", i))) o.AddChild(std::move(child));
}

void ObjectTreeReader::ReadOverrides(GameObject& instance, const Json& j, const std::string& pointer) {
  auto list = j.find("overrides");
  if (list == j.end()) return;
  const std::string at = pointer + "/overrides";
  if (!list->is_array()) {
    issues_.Add(at, "expected an array of overrides, found " + JsonFieldReader::Describe(*list));
    return;
  }
  // Overrides apply in order to the same tree. If one renames Body to Torso, later paths must say
  // "Torso/Hand", and they can also reach children an earlier override added.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    const std::string op = Index(at, i);
    // For an entry that is no object, path is a mere placeholder; the test below stops at
    // is_object() before using it.
    auto path = entry.is_object() ? entry.find("path") : entry.end();
    if (!entry.is_object() || path == entry.end() || !path->is_string()) {
      issues_.Add(op + "/path", "expected an object with the \"path\" of the overridden object below the instance");
      continue;
    }
    std::string error;
    // An empty path selects the copy itself, whose own settings are already applied, so the
    // override has the last word.
    GameObject* target = FindBelow(instance, path->get<std::string>(), error);
    if (!target) {
      issues_.Add(op + "/path", error);
      continue;
    }
    // "overrides" is not reserved here and nothing below reads it: an override cannot hold further
    // overrides.
    ReadSettings(*target, entry, op, {"path", "layer", "components", "children"});
    ReadLayer(*target, entry, op);
    ReadComponents(*target, entry, op, true);
    ReadChildren(*target, entry, op);
  }
}

void ObjectTreeReader::ResolveRefs(const std::vector<GameObject*>& roots) {
  // The queue is in reading order, so when two paths were read for one field, the later is bound
  // last.
  for (const PendingObjectRef& r : refs_) {
    if (r.path.empty()) {
      // An empty path clears the field, including a target it may have had before.
      r.ops->bind(r.ref, nullptr);
      continue;
    }
    std::string error;
    // Names are looked up as they stand now, after all renames. When no object is found, bind is
    // not called and the field stays as it was.
    GameObject* target = FindPath(roots, r.path, error);
    if (!target)
      issues_.Add(r.pointer, "unresolved reference \"" + r.path + "\": " + error);
    else if (!r.ops->bind(r.ref, target))
      issues_.Add(r.pointer, "\"" + r.path + "\" has no " + r.ops->targetName + " component");
  }
  // Emptied so that a later call does not follow pointers into trees that may be gone by then.
  refs_.clear();
}

// Call this once reading is done: a component changed by several entries is then judged by its
// final values, not by a state in between.
void ObjectTreeReader::CheckComponents() {
  for (const ReadComponent& r : read_) {
    // The component does not know where it was written, so the recorded pointer supplies the place
    // for its messages.
    ContentIssues at(issues_, r.pointer);
    r.component->CheckFields(at);
  }
  read_.clear();
}

}  // namespace tempest::engine
