#pragma once
// FieldVisitor: reflection. Every component and data asset declares its fields once, in order,
// and every tool walks that one declaration: the JSON reader and writer, the content check and
// the developer overlay.
//
//   void VisitFields(FieldVisitor& v) override {
//     v.Field("speed", speed);        // numbers, bools, strings, vec2/vec3, Color (render's)
//     v.Field("mode", mode);          // an enum with an EnumNames table, by name
//     v.Field("skills", skills);      // std::vector / std::array of any field kind
//     v.Field("config", config);      // AssetRef<T>: a shared asset by path
//     v.Field("hand", hand);          // Ref<T>: an object or component of the same tree
//     v.Field("icon", icon);          // SpriteRef / ClipRef / AudioClipRef by name
//     v.Field("info", info);          // any record with its own VisitFields (Curve too)
//     v.Operation<&Foo::Hit>("Hit", this);  // an operation content may call by name
//   }
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/content/enum_names.h"
#include "engine/content/named_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace tempest::engine {

// The colour type is render's (engine/render/color.h, four floats r, g, b, a); reflection
// needs only its channels, so content does not stand on render.
struct Color;

/// How a Ref<T> field is read and written without knowing T.
struct ObjectRefOps {
  const char* targetName;                      // "GameObject" or the component's type name
  GameObject* (*objectOf)(const void* ref);    // the object holding the target, or null
  bool (*bind)(void* ref, GameObject* object);  // points at object (or its T); false: no T there
};

/// The argument an operation is called with (animation events carry an int, float or text).
enum class OperationArgKind : std::uint8_t { None, Int, Float, String };
struct OperationArg {
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string_view stringValue;
};
/// A declared operation bound to one component.
struct OperationBinding {
  void* self;
  void (*call)(void* self, const OperationArg& arg);
  OperationArgKind takes;
};

namespace content_detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct RefTarget { using type = void; };
template <class T> struct RefTarget<Ref<T>> { using type = T; };
template <class T> struct IsNamedRef : std::false_type {};
template <NamedRefKind K> struct IsNamedRef<NamedRef<K>> : std::true_type {};
template <class T>
concept Record = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };
template <class T>
concept HasTypeName = requires { T::kTypeName; };

template <class T>
constexpr const char* TargetName() {
  if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
  else if constexpr (HasTypeName<T>) return T::kTypeName;
  else return "component";
}

template <class M> struct MethodArg;
template <class C, class R> struct MethodArg<R (C::*)()> { using type = void; };
template <class C, class R> struct MethodArg<R (C::*)() const> { using type = void; };
template <class C, class R, class A> struct MethodArg<R (C::*)(A)> { using type = std::remove_cvref_t<A>; };
template <class C, class R, class A> struct MethodArg<R (C::*)(A) const> { using type = std::remove_cvref_t<A>; };

template <auto Method, class C>
void CallMethod(void* self, const OperationArg& arg) {
  C* c = static_cast<C*>(self);
  using A = typename MethodArg<decltype(Method)>::type;
  if constexpr (std::is_void_v<A>) (c->*Method)();
  else if constexpr (std::is_same_v<A, std::int32_t>) (c->*Method)(arg.intValue);
  else if constexpr (std::is_same_v<A, float>) (c->*Method)(arg.floatValue);
  else if constexpr (std::is_same_v<A, std::string_view>) (c->*Method)(arg.stringValue);
  else if constexpr (std::is_same_v<A, std::string>) (c->*Method)(std::string(arg.stringValue));
  else static_assert(std::is_void_v<A>, "an operation takes nothing, an int, a float or a text");
}

template <class M>
constexpr OperationArgKind ArgKindOf() {
  using A = typename MethodArg<M>::type;
  if constexpr (std::is_void_v<A>) return OperationArgKind::None;
  else if constexpr (std::is_same_v<A, std::int32_t>) return OperationArgKind::Int;
  else if constexpr (std::is_same_v<A, float>) return OperationArgKind::Float;
  else return OperationArgKind::String;
}
}  // namespace content_detail

template <class T>
inline constexpr ObjectRefOps kObjectRefOps = {
    content_detail::TargetName<T>(),
    [](const void* ref) -> GameObject* {
      T* t = static_cast<const Ref<T>*>(ref)->get();
      if constexpr (std::is_same_v<T, GameObject>) return t;
      else return t ? &t->gameObject() : nullptr;
    },
    [](void* ref, GameObject* object) -> bool {
      Ref<T>& r = *static_cast<Ref<T>*>(ref);
      if (!object) {
        r = Ref<T>();
        return true;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        r = Ref<T>(object);
      } else {
        T* c = object->GetComponent<T>();
        if (!c) return false;
        r = Ref<T>(c);
      }
      return true;
    }};

/// Walks the declared fields of a record. Every hook defaults to doing nothing, so a visitor
/// overrides only the kinds it cares about. `name` is null for an element of the current list.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  /// Declares one field of any supported kind.
  template <class T>
  void Field(const char* name, T& value);
  /// Declares an operation content may call by name (animation events, event responses).
  template <auto Method, class C>
  void Operation(const char* name, C* self) {
    VisitOperation(name, OperationBinding{self, &content_detail::CallMethod<Method, C>,
                                          content_detail::ArgKindOf<decltype(Method)>()});
  }

  /// True when the visitor fills fields (lists then start from fresh default elements).
  virtual bool Reads() const { return false; }

  virtual void VisitBool(const char*, bool&) {}
  virtual void VisitInt(const char*, std::int32_t&) {}
  virtual void VisitFloat(const char*, float&) {}
  virtual void VisitDouble(const char*, double&) {}
  virtual void VisitString(const char*, std::string&) {}
  virtual void VisitVec2(const char*, glm::vec2&) {}
  virtual void VisitVec3(const char*, glm::vec3&) {}
  virtual void VisitColor(const char*, float& /*r*/, float& /*g*/, float& /*b*/, float& /*a*/) {}
  virtual void VisitEnum(const char*, std::int64_t&, EnumNameTable) {}
  virtual void VisitNamedRef(const char*, std::string&, NamedRefKind) {}
  virtual void VisitAssetRef(const char*, AssetRefBase&) {}
  virtual void VisitObjectRef(const char*, void*, const ObjectRefOps&) {}
  virtual void VisitOperation(const char*, const OperationBinding&) {}
  /// Enters a nested record; false skips its fields (and EndRecord is not called).
  virtual bool BeginRecord(const char*) { return false; }
  virtual void EndRecord() {}
  /// Enters a list holding `size` elements; the visitor may change `size` (a reader sets the
  /// stored count). False skips the list (and EndList is not called).
  virtual bool BeginList(const char*, std::size_t& /*size*/, bool /*fixedSize*/) { return false; }
  virtual void EndList() {}
};

template <class T>
void FieldVisitor::Field(const char* name, T& v) {
  using namespace content_detail;
  if constexpr (std::is_same_v<T, bool>) VisitBool(name, v);
  else if constexpr (std::is_same_v<T, std::int32_t>) VisitInt(name, v);
  else if constexpr (std::is_same_v<T, float>) VisitFloat(name, v);
  else if constexpr (std::is_same_v<T, double>) VisitDouble(name, v);
  else if constexpr (std::is_same_v<T, std::string>) VisitString(name, v);
  else if constexpr (std::is_same_v<T, glm::vec2>) VisitVec2(name, v);
  else if constexpr (std::is_same_v<T, glm::vec3>) VisitVec3(name, v);
  else if constexpr (std::is_same_v<T, Color>) VisitColor(name, v.r, v.g, v.b, v.a);
  else if constexpr (NamedEnum<T>) {
    auto raw = static_cast<std::int64_t>(v);
    VisitEnum(name, raw, EnumNames(T{}));
    v = static_cast<T>(raw);
  } else if constexpr (IsNamedRef<T>::value) VisitNamedRef(name, v.name, T::kKind);
  else if constexpr (std::is_base_of_v<AssetRefBase, T>) VisitAssetRef(name, v);
  else if constexpr (!std::is_void_v<typename RefTarget<T>::type>)
    VisitObjectRef(name, &v, kObjectRefOps<typename RefTarget<T>::type>);
  else if constexpr (IsVector<T>::value) {
    static_assert(!std::is_same_v<typename T::value_type, bool>, "std::vector<bool> has no bool&");
    std::size_t n = v.size();
    if (!BeginList(name, n, false)) return;
    if (Reads()) {
      v.clear();
      v.resize(n);
    }
    for (std::size_t i = 0; i < n && i < v.size(); ++i) Field(nullptr, v[i]);
    EndList();
  } else if constexpr (IsArray<T>::value) {
    std::size_t n = v.size();
    if (!BeginList(name, n, true)) return;
    for (std::size_t i = 0; i < n && i < v.size(); ++i) Field(nullptr, v[i]);
    EndList();
  } else if constexpr (Record<T>) {
    if (!BeginRecord(name)) return;
    v.VisitFields(*this);
    EndRecord();
  } else {
    static_assert(Record<T>, "this field type cannot be reflected");
  }
}

}  // namespace tempest::engine
