#pragma once
// Named references to things other modules own and make at start-up (sprites, animation clips,
// audio clips). Content holds only the name; the owning module looks it up when it needs it,
// and may register a name check with the content registry so bad names are caught at load.
#include <string>

namespace tempest::engine {

enum class NamedRefKind { Sprite, Clip, AudioClip };

/// The kind's word in error messages ("sprite").
const char* NamedRefKindName(NamedRefKind kind);

/// A named reference of one kind; an empty name is no reference.
template <NamedRefKind K>
struct NamedRef {
  static constexpr NamedRefKind kKind = K;
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const NamedRef&) const = default;
};

using SpriteRef = NamedRef<NamedRefKind::Sprite>;
using ClipRef = NamedRef<NamedRefKind::Clip>;
using AudioClipRef = NamedRef<NamedRefKind::AudioClip>;

}  // namespace tempest::engine
