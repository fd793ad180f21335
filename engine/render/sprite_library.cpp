/*
 * Packs images into shared atlas pages and hands out Sprite pointers that stay fixed for the
 * library's life. The Add overloads go through Pack, which checks names and sizes, then Insert,
 * which takes space from Place and has Queue copy the padded image into the page's pending blocks.
 * TakePending moves those blocks out for upload, after which only each page's alpha stays in
 * memory, enough to build silhouettes. Colour for a new renderer comes from the kept raw pixels
 * and from the source, which Find also asks for sprites not yet packed.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/art/image.h"

namespace tempest::engine {
namespace {
SpriteLibrary* gCurrent = nullptr;
}  // namespace

// The newest library becomes current and remembers the one before it, so nested libraries unwind
// in reverse order. The destructor leaves gCurrent alone if another library has since taken over.
SpriteLibrary::SpriteLibrary() : previous_(gCurrent) { gCurrent = this; }

SpriteLibrary::~SpriteLibrary() {
  if (gCurrent == this) gCurrent = previous_;
}

SpriteLibrary* SpriteLibrary::Current() { return gCurrent; }
void SpriteLibrary::MakeCurrent() { gCurrent = this; }

std::uint32_t AtlasPage::PendingPixel(int x, int y) const {
  // Searched from newest to oldest, because a later block overwrites an earlier one on upload. For
  // a block at (10, 20) that is 8 wide, pixel (12, 21) starts at byte (1 * 8 + 2) * 4 = 40. Zero
  // means no pending block covers the point, as happens once the page's blocks are taken.
  for (auto b = pending.rbegin(); b != pending.rend(); ++b) {
    if (x < b->x || y < b->y || x >= b->x + b->width || y >= b->y + b->height) continue;
    std::uint32_t p = 0;
    std::memcpy(&p, &b->rgba[(static_cast<std::size_t>(y - b->y) * b->width + (x - b->x)) * 4], 4);
    return p;
  }
  return 0;
}

const Sprite* SpriteLibrary::Add(std::string name, int width, int height, const std::uint8_t* rgba,
                                 glm::vec2 pivot, float pixelsPerUnit) {
  // Checked before the name is moved away. For a duplicate, Pack returns the earlier sprite, and
  // keeping the new pixels against it could give RefillAll an array of the wrong size.
  const bool fresh = !Packed(name);
  const Sprite* s = Pack(std::move(name), width, height, rgba, pivot, pixelsPerUnit);
  // Raw pixels are copied because RefillAll has no other way to get them back; art images are not
  // copied and rely on the source.
  if (s && fresh) rawPixels_.emplace(s, std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(width) * height * 4));
  return s;
}

const Sprite* SpriteLibrary::Pack(std::string name, int width, int height,
                                  const std::uint8_t* rgba, glm::vec2 pivot, float pixelsPerUnit) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    Log("Render: sprite \"" + name + "\" added twice; keeping the first");
    return it->second;
  }
  // Written as a negated comparison so that a NaN scale is refused along with zero and negative
  // ones.
  if (width <= 0 || height <= 0 || !rgba || !(pixelsPerUnit > 0.0f)) {
    Log("Render: sprite \"" + name + "\" has no pixels or a bad scale; skipped");
    return nullptr;
  }
  const Sprite* s = Insert(std::move(name), width, height, rgba, pivot, pixelsPerUnit);
  byName_.emplace(s->name, s);
  return s;
}

const Sprite* SpriteLibrary::Add(std::string name, const art::Image& image) {
  // The count is in whole pixels of four bytes, unlike the raw overload's byte array. A pivot of y
  // 0.9 measured from the top becomes 0.1 from the bottom.
  if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    Log("Render: art image \"" + name + "\" is empty or short of pixels; skipped");
    return nullptr;
  }
  // Art pivots count from the top-left, y down; sprite pivots from the bottom-left, y up.
  return Pack(std::move(name), image.width, image.height,
             reinterpret_cast<const std::uint8_t*>(image.pixels.data()),
             {image.pivot.x, 1.0f - image.pivot.y}, image.pixelsPerUnit);
}

void SpriteLibrary::AddImages(std::map<std::string, art::Image, std::less<>> images) {
  // Sorting pointers avoids moving the images. They stay valid because the map, taken by value, is
  // not changed until the function ends.
  std::vector<std::pair<const std::string, art::Image>*> order;
  order.reserve(images.size());
  for (auto& entry : images) order.push_back(&entry);
  // Tallest first fills shelves evenly; names break ties so the atlas is the same every run.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->second.height > b->second.height; });
  for (auto* entry : order) {
    Add(entry->first, entry->second);
    // Pack has already copied the pixels into a pending block, so they are released one image at a
    // time, which keeps peak memory down.
    entry->second.pixels = {};
  }
}

bool SpriteLibrary::Refill(std::string_view name, const art::Image& image) {
  const Sprite* s = Packed(name);
  // The sprite keeps its place and texture coordinates, so only a picture of exactly the same size
  // fits. Its pivot and scale are left as they were.
  if (!s || image.width != s->pw || image.height != s->ph ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    Log("Render: sprite \"" + std::string(name) + "\" cannot be refilled from a picture of another size; skipped");
    return false;
  }
  Queue(*s, reinterpret_cast<const std::uint8_t*>(image.pixels.data()));
  return true;
}

void SpriteLibrary::RefillAll() {
  // Old pending blocks are dropped first, since the whole atlas is about to be queued again.
  // Silhouettes need no source because WhitePixels rebuilds them from the alpha kept in memory.
  for (auto& page : pages_) page->pending.clear();
  for (const auto& [sprite, rgba] : rawPixels_) Queue(*sprite, rgba.data());
  for (const auto& [sprite, white] : silhouettes_) Queue(*white, WhitePixels(*sprite).data());
  if (source_)
    source_->Resupply();
  else if (byName_.size() > rawPixels_.size())
    Log("Render: no source paints the atlas's pictures again; they show empty");
}

std::vector<AtlasPage::Block> SpriteLibrary::TakePending(int page) {
  // RendererSystem's constructor reads this flag to learn that the colour has already left memory
  // and must be supplied again.
  uploadedOnce_ = true;
  return std::exchange(pages_[page]->pending, {});
}

const Sprite* SpriteLibrary::GlowDot() {
  if (const Sprite* s = Packed(kGlowDot)) return s;
  // A soft round dot, white so particles tint it: alpha falls off smoothly to the rim.
  constexpr int kSize = 32;
  std::vector<std::uint8_t> px(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres are mapped to -1 to 1 across the square. Column 16 gives 16.5 / 32 * 2 - 1 =
      // 0.03125, so next to the centre t is about 0.956 and the alpha t * t * 255 rounds to 233.
      // The corners lie more than 1 away and clamp to 0.
      const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
      const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      px[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(t * t * 255.0f + 0.5f);
    }
  // With as many pixels per unit as the dot is wide, it measures one world unit at scale 1.
  return Add(kGlowDot, kSize, kSize, px.data(), {0.5f, 0.5f}, static_cast<float>(kSize));
}

const Sprite* SpriteLibrary::Packed(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  if (const Sprite* s = Packed(name)) return s;
  if (!source_ || !source_->Covers(name)) return nullptr;
  // The source is expected to add the sprite to this library during the call, hence the second
  // lookup, which still gives null if it did not.
  source_->Supply(name);
  return Packed(name);
}

bool SpriteLibrary::Knows(std::string_view name) const {
  // Answers without making the source supply anything, so true does not mean the sprite is packed
  // yet.
  return Packed(name) || (source_ && source_->Covers(name));
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
  if (const Sprite* s = Find(name)) return s;
  // A missing name is logged once, so a lookup repeated each frame does not flood the log.
  if (reportedMissing_.find(name) == reportedMissing_.end()) {
    reportedMissing_.emplace(std::string(name), true);
    Log("Render: no sprite named \"" + std::string(name) + "\"");
  }
  return nullptr;
}

const Sprite* SpriteLibrary::Silhouette(const Sprite& sprite) {
  if (auto it = silhouettes_.find(&sprite); it != silhouettes_.end()) return it->second;
  // Goes straight to Insert, so the silhouette is not in byName_ and cannot be found by name. The
  // same size, pivot and scale make it cover the original exactly. It is made on first request and
  // then reused for that sprite's address.
  const Sprite* white = Insert(sprite.name + "#silhouette", sprite.pw, sprite.ph, WhitePixels(sprite).data(),
                               sprite.pivot, sprite.pixelsPerUnit);
  silhouettes_.emplace(&sprite, white);
  return white;
}

std::vector<std::uint8_t> SpriteLibrary::WhitePixels(const Sprite& sprite) const {
  const AtlasPage& src = *pages_[sprite.page];
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(sprite.pw) * sprite.ph * 4, 255);
  for (int row = 0; row < sprite.ph; ++row) {
    // Alpha is one byte a pixel in rows as wide as the page, while the output is four bytes a
    // pixel in rows as wide as the sprite. Only the fourth byte is written, as the colour is
    // already white.
    const std::uint8_t* in = &src.alpha[static_cast<std::size_t>(sprite.py + row) * src.width + sprite.px];
    std::uint8_t* out = &pixels[static_cast<std::size_t>(row) * sprite.pw * 4];
    for (int x = 0; x < sprite.pw; ++x) out[x * 4 + 3] = in[x];
  }
  return pixels;
}

void SpriteLibrary::Place(int w, int h, int& pageIndex, int& x, int& y) {
  // Takes the first page with room, trying its open shelf before a new one; closed shelves are not
  // revisited. On a fresh page a 34×34 box lands at (0, 0) and a 20×50 box at (34, 0), raising the
  // shelf to 50, so the next shelf starts at y 50.
  for (int i = 0; i < pageCount(); ++i) {
    AtlasPage& p = *pages_[i];
    // The open shelf, growing downward while nothing sits below it yet.
    if (p.cursorX + w <= p.width && p.shelfY + h <= p.height) {
      pageIndex = i;
      x = p.cursorX;
      y = p.shelfY;
      p.cursorX += w;
      p.shelfHeight = std::max(p.shelfHeight, h);
      return;
    }
    // A new shelf below the open one.
    const int nextY = p.shelfY + p.shelfHeight;
    if (w <= p.width && nextY + h <= p.height) {
      p.shelfY = nextY;
      p.shelfHeight = h;
      p.cursorX = w;
      pageIndex = i;
      x = 0;
      y = nextY;
      return;
    }
  }
  auto page = std::make_unique<AtlasPage>();
  // An image larger than the usual page gets a page grown to fit it, so placing does not fail for
  // size.
  page->width = std::max(kPageSize, w);
  page->height = std::max(kPageSize, h);
  page->alpha.assign(static_cast<std::size_t>(page->width) * page->height, 0);
  page->cursorX = w;
  page->shelfHeight = h;
  pages_.push_back(std::move(page));
  pageIndex = pageCount() - 1;
  x = 0;
  y = 0;
}

const Sprite* SpriteLibrary::Insert(std::string name, int width, int height,
                                    const std::uint8_t* rgba, glm::vec2 pivot,
                                    float pixelsPerUnit) {
  const int pad = kPadding;
  int pageIndex = 0, bx = 0, by = 0;
  // Space is reserved for the padding as well, and the page is looked up only afterwards because
  // Place may add one. With a padding of 2, a 32×32 sprite takes 36×36, and a box at (0, 0) puts
  // its pixels at (2, 2). Texture coordinates cover the inner rectangle only.
  Place(width + 2 * pad, height + 2 * pad, pageIndex, bx, by);
  const AtlasPage& p = *pages_[pageIndex];
  auto s = std::make_unique<Sprite>();
  s->name = std::move(name);
  s->page = pageIndex;
  s->px = bx + pad;
  s->py = by + pad;
  s->pw = width;
  s->ph = height;
  s->u0 = static_cast<float>(s->px) / p.width;
  s->v0 = static_cast<float>(s->py) / p.height;
  s->u1 = static_cast<float>(s->px + width) / p.width;
  s->v1 = static_cast<float>(s->py + height) / p.height;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  // Queue reads the sprite's page and rectangle, so these must be filled in first.
  Queue(*s, rgba);
  // Held through a unique_ptr, so the sprite's address survives growth of the list; renderers and
  // the silhouette map depend on that.
  sprites_.push_back(std::move(s));
  return sprites_.back().get();
}

void SpriteLibrary::Queue(const Sprite& sprite, const std::uint8_t* rgba) {
  const int pad = kPadding, width = sprite.pw, height = sprite.ph;
  AtlasPage& p = *pages_[sprite.page];
  AtlasPage::Block block{sprite.px - pad, sprite.py - pad, width + 2 * pad, height + 2 * pad, {}};
  block.rgba.resize(static_cast<std::size_t>(block.width) * block.height * 4);
  // The image with its edge pixels repeated into the padding, so a filtered sample at the border
  // reads the sprite's own edge instead of a neighbour.
  for (int row = -pad; row < height + pad; ++row) {
    // Rows above and below the image reuse its first and last row. Across, with a padding of 2, a
    // row a b c d becomes a a a b c d d d.
    const int srcRow = std::clamp(row, 0, height - 1);
    std::uint8_t* out = &block.rgba[static_cast<std::size_t>(row + pad) * block.width * 4];
    const std::uint8_t* in = rgba + static_cast<std::size_t>(srcRow) * width * 4;
    for (int i = 0; i < pad; ++i) std::memcpy(out + i * 4, in, 4);
    std::memcpy(out + pad * 4, in, static_cast<std::size_t>(width) * 4);
    for (int i = 0; i < pad; ++i) std::memcpy(out + (pad + width + i) * 4, in + (width - 1) * 4, 4);
    // The page's alpha copy is updated along with the block, padding included, because the block's
    // colour is gone after the upload.
    std::uint8_t* alpha = &p.alpha[static_cast<std::size_t>(block.y + row + pad) * p.width + block.x];
    for (int x = 0; x < block.width; ++x) alpha[x] = out[x * 4 + 3];
  }
  // Appended last, so a refill of the same sprite is uploaded after, and over, any earlier block
  // still waiting.
  p.pending.push_back(std::move(block));
}

}  // namespace tempest::engine
