#pragma once
// ArtLibrary: the painters of a run's generated pictures, each painting one group of them, and
// a store of painted pictures by name for the tools that want them all at once.
//
// The game hands its painters over at start-up (EngineHostOptions::registerArt), as it hands
// over its content types. Each painter makes one group (the menus' pictures, a stage, the shared
// effects, a character's frames) that a run paints the first time it needs one of its pictures
// (see ArtFeed): painting everything before the first frame costs several times the start-up
// budget, and tens of megabytes that a phone should not hold for screens it never shows.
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
  /// Paints pictures into `out`, each under its name. A painter reads only what it holds, so it
  /// may run on a worker thread.
  using Painter = std::function<void(ImageMap& out)>;

  /// Adds the painter of group `group`, which makes the pictures `covers` names: a cover ending
  /// in '/' names every picture under it, another names one picture. A group given twice keeps
  /// its first painter (logged).
  void AddGroup(std::string group, std::vector<std::string> covers, Painter painter);
  /// The group that paints `imageName` (the longest cover that names it), or null.
  const std::string* GroupOf(std::string_view imageName) const;
  /// The painter of a group, or null (and a log line) when there is none.
  const Painter* PainterOf(std::string_view group) const;
  /// Every group, in the order given.
  std::vector<std::string> Groups() const;

  // The store: tools, contact sheets, tests and benchmarks keep painted pictures here. A running
  // game keeps them in its sprite atlas only (ArtFeed).

  /// Paints a group's pictures into the store unless painted already; false (and a log line)
  /// for a group without a painter. `added`, when given, receives the names just painted.
  bool Ensure(std::string_view group, std::vector<std::string>* added = nullptr);
  /// Paints every group into the store.
  void PaintAll();
  /// Empties the store: every group is painted again when next asked for.
  void Clear();
  /// True when the group's pictures are in the store.
  bool Has(std::string_view group) const { return painted_.find(group) != painted_.end(); }

  /// The image of that name; null and a log line when there is none.
  const Image* Find(std::string_view name) const;
  /// True when an image of that name exists (no log line).
  bool Contains(std::string_view name) const { return images_.find(name) != images_.end(); }
  /// Every image by name.
  const ImageMap& Images() const { return images_; }
  /// Total pixels held, for memory accounting.
  std::size_t PixelCount() const;

 private:
  struct Group {
    std::string name;
    std::vector<std::string> covers;
    Painter painter;
  };

  std::vector<Group> groups_;  // in the order given
  ImageMap images_;
  std::set<std::string, std::less<>> painted_;  // groups whose pictures are in the store
};

}  // namespace tempest::engine::art
