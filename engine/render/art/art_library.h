#pragma once
// ArtLibrary: a run's generated pictures by name, and the painters that make them.
//
// The game hands its painters over at start-up (EngineHostOptions::registerArt), as it hands
// over its content types. Start-up painters make what menus and the HUD need at once; a
// character's painter makes that character's pictures (fighter frames, coloured effects) the
// first time a fight asks for them: making every character's art at start-up costs several
// times the start-up budget and tens of megabytes of textures that a phone should not hold for
// fighters not in the fight.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/art/image.h"

namespace tempest::engine::art {

class ArtLibrary {
 public:
  using ImageMap = std::map<std::string, Image, std::less<>>;
  /// Paints pictures into `out`, each under its name.
  using Painter = std::function<void(ImageMap& out)>;

  /// Adds a painter that PaintStartUp runs, after those added before it.
  void AddStartUpPainter(Painter painter);
  /// Adds the painter of a character's pictures, run by EnsureCharacter; a character given
  /// twice keeps its first painter (logged).
  void AddCharacterPainter(std::string character, Painter painter);

  /// Runs every start-up painter, replacing every picture held (characters' included).
  void PaintStartUp();
  /// Paints a character's pictures unless painted already; false (and a log line) for a
  /// character without a painter. `added`, when given, receives the names just painted.
  bool EnsureCharacter(std::string_view name, std::vector<std::string>* added = nullptr);
  /// The painter of a character, or null (and a log line) when there is none. A painter reads
  /// only what it holds, so it may run on a worker thread.
  const Painter* CharacterPainter(std::string_view name) const;
  /// Takes in the pictures a character's painter made (on a worker, say) and marks the character
  /// painted; `added`, when given, receives their names.
  void AddCharacter(std::string_view name, ImageMap made, std::vector<std::string>* added = nullptr);
  /// Paints every character's pictures (tools, contact sheets, benchmarks).
  void EnsureAllCharacters();
  /// True when the character's pictures are painted.
  bool HasCharacter(std::string_view name) const { return painted_.find(name) != painted_.end(); }

  /// The image of that name; null and a log line when there is none.
  const Image* Find(std::string_view name) const;
  /// True when an image of that name exists (no log line).
  bool Contains(std::string_view name) const { return images_.find(name) != images_.end(); }
  /// Every image by name.
  const ImageMap& Images() const { return images_; }
  /// Total pixels held, for memory accounting.
  std::size_t PixelCount() const;

 private:
  ImageMap images_;
  std::vector<Painter> startUp_;
  std::vector<std::pair<std::string, Painter>> characters_;  // in the order given
  std::set<std::string, std::less<>> painted_;               // characters whose pictures exist
};

}  // namespace tempest::engine::art
