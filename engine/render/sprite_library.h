#pragma once
// SpriteLibrary: every sprite of the run by name, packed into atlas pages with a shelf packer;
// a sprite not packed yet is asked of its source (the generated art, painted on first use), and
// a page's colour is held by its texture alone once the renderer has uploaded it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace tempest::engine {

namespace art {
struct Image;
}  // namespace art

/// Where a library's sprites come from when they are first asked for (the generated art,
/// painted group by group on first use).
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  /// True when the source can make a sprite of this name (without making it).
  virtual bool Covers(std::string_view name) const = 0;
  /// Adds to the library the sprite of this name, with whatever is made along with it.
  virtual void Supply(std::string_view name) = 0;
  /// Paints again everything it supplied and hands it back through SpriteLibrary::Refill.
  virtual void Resupply() = 0;
};

/// One atlas page. Its colour lives in the page's texture only: a sprite's block waits here until
/// the renderer uploads it, then is freed; the page keeps each pixel's alpha (a quarter of the
/// colour's size) for white silhouettes.
struct AtlasPage {
  /// A rectangle of the page (a sprite with its padding) in RGBA, straight alpha, rows from the top.
  struct Block {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };
  int width = 0, height = 0;
  /// Packing state: shelves fill left to right, then a new shelf starts below.
  int shelfY = 0, shelfHeight = 0, cursorX = 0;
  /// Blocks not uploaded yet, in the order packed.
  std::vector<Block> pending;
  std::vector<std::uint8_t> alpha;
  bool dirty() const { return !pending.empty(); }
  /// The colour of a pixel still waiting for upload (0 when none waits there), for tests.
  std::uint32_t PendingPixel(int x, int y) const;
};

class SpriteLibrary {
 public:
  /// Pages are this square size (4 MB of texture each, which every phone's GPU takes); a larger
  /// image gets a page of its own, which others fill around it.
  static constexpr int kPageSize = 1024;
  /// Transparent gap around each sprite (its edge pixels are repeated into it) so filtering never
  /// picks up a neighbour.
  static constexpr int kPadding = 2;

  SpriteLibrary();
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  /// The library in use: the one made last, or the one made current.
  static SpriteLibrary* Current();
  void MakeCurrent();

  /// Packs an RGBA image (rows from the top) as a named sprite; a copy of the pixels is kept, as
  /// no source could paint them again. A name already present keeps its first sprite (logged);
  /// an empty or malformed image gives null (logged).
  const Sprite* Add(std::string name, int width, int height, const std::uint8_t* rgba,
                    glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  /// Packs an art image under `name`, keeping its pivot and scale (the source paints it again
  /// when it is needed again: no copy is kept).
  const Sprite* Add(std::string name, const art::Image& image);
  /// Packs every image of the map under its own name, tallest first (tighter shelves), freeing
  /// each image's pixels once packed.
  void AddImages(std::map<std::string, art::Image, std::less<>> images);
  /// Asks `source` (null: none) for the sprites first asked for and not packed yet.
  void SetSource(SpriteSource* source) { source_ = source; }
  /// Puts a packed sprite's pixels back in line for upload (a new renderer's textures start
  /// empty): `image` must be the size the sprite was packed at; false (logged) otherwise.
  bool Refill(std::string_view name, const art::Image& image);
  /// Puts every packed sprite back in line for upload, asking the source to paint its own again:
  /// the atlas of a renderer made after another has gone.
  void RefillAll();
  /// The particles' default image: a soft white dot one unit across, made on first use unless
  /// the art supplies "fx/glow_dot".
  const Sprite* GlowDot();
  static constexpr const char* kGlowDot = "fx/glow_dot";
  /// The sprite with this name, asked of the source when it is not packed yet; or null.
  const Sprite* Find(std::string_view name);
  /// The same; a missing one is logged (once per name) and gives null.
  const Sprite* Get(std::string_view name);
  /// True when the sprite exists or the source can make it (nothing is made).
  bool Knows(std::string_view name) const;
  /// A white copy of `sprite` keeping its alpha, made on first use (the ghost material's flash).
  const Sprite* Silhouette(const Sprite& sprite);

  /// Hands over a page's blocks waiting for upload (the renderer's).
  std::vector<AtlasPage::Block> TakePending(int page);
  /// True once some renderer has taken blocks for upload.
  bool uploadedOnce() const { return uploadedOnce_; }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  AtlasPage& page(int i) { return *pages_[i]; }
  const AtlasPage& page(int i) const { return *pages_[i]; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  /// Finds room for a w×h block (padding included) and returns its page and corner.
  void Place(int w, int h, int& pageIndex, int& x, int& y);
  /// Add without keeping a copy.
  const Sprite* Pack(std::string name, int width, int height, const std::uint8_t* rgba, glm::vec2 pivot,
                     float pixelsPerUnit);
  const Sprite* Insert(std::string name, int width, int height, const std::uint8_t* rgba,
                       glm::vec2 pivot, float pixelsPerUnit);
  /// Queues a sprite's pixels (rows of its own width) for upload, padded, and keeps their alpha.
  void Queue(const Sprite& sprite, const std::uint8_t* rgba);
  /// The white copy of `sprite`'s pixels, from the kept alpha.
  std::vector<std::uint8_t> WhitePixels(const Sprite& sprite) const;

  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  /// The sprite packed under this name, or null; the source is not asked.
  const Sprite* Packed(std::string_view name) const;

  std::unordered_map<std::string, const Sprite*, NameHash, std::equal_to<>> byName_;
  std::unordered_map<const Sprite*, const Sprite*> silhouettes_;
  /// Pixels of the sprites added as raw pixels (no source paints them again), kept for RefillAll.
  std::unordered_map<const Sprite*, std::vector<std::uint8_t>> rawPixels_;
  std::unordered_map<std::string, bool, NameHash, std::equal_to<>> reportedMissing_;
  SpriteSource* source_ = nullptr;
  bool uploadedOnce_ = false;
  SpriteLibrary* previous_ = nullptr;
};

}  // namespace tempest::engine
