/*
 * Keeps plain, unowned pointers to the renderers and cameras that register here, and turns them
 * into backend draw calls. AfterLateUpdate advances particles and reports bounds for visibility.
 * Draw then runs DrawScene, which uploads atlas blocks, refills one queue for each camera from the
 * renderers it sees, flushes it and adds the overlays. Drawing names textures by id, and Resolve
 * turns an atlas page id into the backend's texture, so a page has to be uploaded before anything
 * using it is flushed. Screenshots reuse DrawScene and read the picture back before it is
 * presented.
 */
#include "engine/render/renderer_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine {

RendererSystem::RendererSystem(std::unique_ptr<RenderBackend> backend, SpriteLibrary* sprites)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()),
      sprites_(sprites ? sprites : SpriteLibrary::Current()) {
  const PixelRect picture = FitLetterbox(backend_->outputSize().x, backend_->outputSize().y);
  Screen::SetSize(picture.width, picture.height);
  // The atlas keeps no colour once uploaded: a renderer after another has it painted again.
  if (sprites_ && sprites_->uploadedOnce()) sprites_->RefillAll();
}

RendererSystem::~RendererSystem() {
  // Renderers and cameras are not owned and may outlive the system, so their back pointers are
  // cleared instead of left dangling. Particle systems are in renderers_ too and need no pass of
  // their own.
  for (Renderer* r : renderers_) {
    r->system_ = nullptr;
    r->systemIndex_ = -1;
  }
  for (Camera* c : cameras_) c->system_ = nullptr;
  for (TextureId t : pageTextures_) backend_->DestroyTexture(t);
}

void RendererSystem::Add(Renderer* renderer) {
  if (renderer->system_) return;
  renderer->system_ = this;
  // The stored index must equal the renderer's position in renderers_, because Remove uses it in
  // place of a search.
  renderer->systemIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(renderer);
  if (auto* ps = dynamic_cast<ParticleSystem*>(renderer)) particles_.push_back(ps);
}

void RendererSystem::Remove(Renderer* renderer) {
  if (renderer->system_ != this) return;
  const int i = renderer->systemIndex_;
  // The last renderer fills the gap, so removal takes constant time but does not keep the order:
  // with four renderers and i = 1, the one at 3 moves to 1. A renderer that is itself last is
  // assigned to itself, which is why its own index is reset to -1 only after the move.
  renderers_[i] = renderers_.back();
  renderers_[i]->systemIndex_ = i;
  renderers_.pop_back();
  renderer->system_ = nullptr;
  renderer->systemIndex_ = -1;
  // This list is erased in place, not swapped, so the remaining particle systems stay in the order
  // they were enabled.
  if (auto it = std::find(particles_.begin(), particles_.end(), renderer); it != particles_.end())
    particles_.erase(it);
}

void RendererSystem::Add(Camera* camera) {
  if (camera->system_) return;
  camera->system_ = this;
  cameras_.push_back(camera);
  SortCameras();
}

void RendererSystem::Remove(Camera* camera) {
  if (camera->system_ != this) return;
  camera->system_ = nullptr;
  std::erase(cameras_, camera);
}

void RendererSystem::SortCameras() {
  // Insertion sort: a handful of cameras, already in order almost every frame, no allocation.
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    // Depth decides, and the lower serial_ goes first on a tie, so equal depths do not flicker
    // between frames. With depths 0, 2, 1 the third camera is lifted out, 2 shifts right, the loop
    // stops at 0, and 1 lands in the middle.
    Camera* c = cameras_[i];
    std::size_t j = i;
    for (; j > 0 && (cameras_[j - 1]->depth > c->depth ||
                     (cameras_[j - 1]->depth == c->depth && cameras_[j - 1]->serial_ > c->serial_));
         --j)
      cameras_[j] = cameras_[j - 1];
    cameras_[j] = c;
  }
}

void RendererSystem::AfterLateUpdate() {
  // Index loop: nothing here may add particle systems, but be safe against it.
  for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i]->Advance();

  // Visibility: every renderer's bounds against every camera's view; the tracker calls
  // OnBecameInvisible (after the pass, so callbacks may switch off or destroy what they hear of).
  SortCameras();
  views_.clear();
  for (const Camera* c : cameras_) {
    const Rect v = c->viewRect();
    // A view is passed as centre, half height and aspect: 16 by 9 world units gives 4.5 and about
    // 1.78.
    views_.push_back({v.center(), v.height * 0.5f, v.width / v.height});
  }
  visibility_.BeginFrame(views_);
  for (Renderer* r : renderers_) {
    // Bounds are read after the particles have advanced, and layers are not consulted; DrawScene
    // makes its own test with the camera's mask.
    const Bounds b = r->bounds();
    visibility_.Report(r->gameObject(), {glm::vec2(b.center), glm::vec2(b.size())});
  }
  visibility_.EndFrame();
}

Rect RendererSystem::pictureRect() const {
  const glm::ivec2 out = backend_->outputSize();
  const PixelRect p = FitLetterbox(out.x, out.y);
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
          static_cast<float>(p.height)};
}

Rect RendererSystem::ViewportOf(const Camera& camera, Rect picture) const {
  const Rect& n = camera.rect;
  // The camera's rect counts y up and the output counts y down, hence the flip. In a 1280×720
  // picture at the origin, a rect of y 0.5 and height 0.5 gives (1 - 0.5 - 0.5) * 720 = 0, the top
  // half.
  return {picture.x + n.x * picture.width, picture.y + (1.0f - n.y - n.height) * picture.height,
          n.width * picture.width, n.height * picture.height};
}

TextureId RendererSystem::Resolve(TextureId id) const {
  // Ids without the atlas bit already belong to the backend and pass through. With the bit, the
  // rest is a page index, and a page that has no texture yet draws as white.
  if (!(id & kAtlasTextureBit)) return id;
  const std::size_t page = id & ~kAtlasTextureBit;
  return page < pageTextures_.size() ? pageTextures_[page] : kWhiteTexture;
}

void RendererSystem::UploadAtlas() {
  if (!sprites_) return;
  for (int i = 0; i < sprites_->pageCount(); ++i) {
    const AtlasPage& page = sprites_->page(i);
    // The texture is made before the dirty check so that pageTextures_[i] keeps matching page i,
    // even for a page with nothing pending.
    if (i >= static_cast<int>(pageTextures_.size()))
      pageTextures_.push_back(backend_->CreateTexture(page.width, page.height, nullptr));
    if (!page.dirty()) continue;
    // The blocks are freed as they go up: the texture holds the only copy of the colour.
    for (const AtlasPage::Block& b : sprites_->TakePending(i))
      backend_->UpdateTexture(pageTextures_[i], b.x, b.y, b.width, b.height, b.rgba.data());
  }
}

void RendererSystem::DrawOverlay(const DrawList& list, glm::vec2 offset, glm::vec2 scale,
                                 Rect clip) {
  if (list.empty()) return;
  // Works on a copy, so the caller's list keeps its own units and can be drawn again, as
  // SaveScreenshot followed by Draw does.
  overlayVertices_.assign(list.vertices().begin(), list.vertices().end());
  for (Vertex& v : overlayVertices_) v.position = offset + v.position * scale;
  for (const DrawCommand& cmd : list.commands()) {
    Rect cut = clip;
    if (cmd.clipped) {
      // The world overlay's y scale is negative, which swaps top and bottom, so the corners are
      // sorted again. With offset y 360 and scale y -100, a clip from y 1 to 2 becomes 260 and
      // 160, sorted to 160 and 260.
      const glm::vec2 a = offset + glm::vec2(cmd.clip.xMin(), cmd.clip.yMin()) * scale;
      const glm::vec2 b = offset + glm::vec2(cmd.clip.xMax(), cmd.clip.yMax()) * scale;
      cut = clip.Intersect(Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                        std::max(a.y, b.y)));
      if (cut.width <= 0.0f || cut.height <= 0.0f) continue;
    }
    backend_->DrawTriangles(Resolve(cmd.texture), cmd.blend, overlayVertices_.data(),
                            static_cast<int>(overlayVertices_.size()),
                            list.indices().data() + cmd.firstIndex, cmd.indexCount, &cut);
    ++stats_.batches;
  }
}

void RendererSystem::DrawScene() {
  stats_ = {};
  UploadAtlas();
  const Rect picture = pictureRect();
  // Set before the cameras are visited, so code that reads Screen during the frame gets the size
  // of the picture being drawn.
  Screen::SetSize(static_cast<int>(picture.width), static_cast<int>(picture.height));
  SortCameras();
  backend_->BeginFrame();
  const Camera* mainCamera = Camera::main();
  for (Camera* camera : cameras_) {
    const Rect viewport = ViewportOf(*camera, picture);
    if (viewport.width <= 0.0f || viewport.height <= 0.0f) continue;
    ++stats_.cameras;
    if (camera->clearFlags == CameraClearFlags::SolidColor)
      backend_->FillRect(viewport, camera->backgroundColor);
    const Rect view = camera->viewRect();
    queue_.Begin(*camera, viewport, sprites_);
    for (Renderer* r : renderers_) {
      if (!camera->Sees(r->gameObject().layer()) || !view.Overlaps(r->bounds().xy())) {
        // Counted for each camera, so one renderer skipped by two cameras adds two.
        ++stats_.culled;
        continue;
      }
      r->Submit(queue_, *camera);
    }
    UploadAtlas();  // submitting may have made silhouettes
    queue_.Flush(*backend_, *this);
    stats_.quads += queue_.quadCount();
    stats_.batches += queue_.batchCount();
    if (camera == mainCamera) {
      // The same mapping as the camera's sprites, so overlay boxes sit on what they mark.
      const glm::vec2 scale{viewport.width / view.width, -viewport.height / view.height};
      const glm::vec2 offset{viewport.x - view.x * scale.x, viewport.y - view.yMax() * scale.y};
      DrawOverlay(worldOverlay_, offset, scale, viewport);
    }
  }
  DrawOverlay(screenOverlay_, {picture.x, picture.y}, {1.0f, 1.0f}, picture);
  if (afterDraw_) afterDraw_();
}

void RendererSystem::Draw() {
  // A picture asked for is drawn even on a tick that is not shown (the loop catching up), so
  // a script's screenshot is written before a stop a few ticks later ends the run.
  if (drawEnabled_ || (!screenshotPath_.empty() && backend_->drawsPixels())) {
    DrawScene();
    // Read between drawing and presenting, because SDL does not keep the back buffer's contents
    // valid after a present.
    if (!screenshotPath_.empty()) {
      WritePicture(screenshotPath_);
      screenshotPath_.clear();
    }
    backend_->Present();
  }
  // Cleared even when nothing was drawn; otherwise the lists would grow tick after tick while
  // drawing is off.
  worldOverlay_.Clear();
  screenOverlay_.Clear();
}

bool RendererSystem::SaveScreenshot(const std::string& path) {
  if (!backend_->drawsPixels()) {
    Log("Render: no picture to save to " + path + " (headless)");
    return false;
  }
  // This neither presents nor clears the overlays, so the tick's own Draw still has them. It does
  // replace the stats and run the after-draw hook once more.
  DrawScene();
  return WritePicture(path);
}

bool RendererSystem::WritePicture(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  // Only the picture is read, so letterbox bars stay out of the file. Its edges are whole pixels,
  // so the size read matches the size given to WritePng.
  const Rect picture = pictureRect();
  if (!backend_->ReadPixels(picture, rgba)) {
    Log("Render: cannot read the frame for screenshot " + path);
    return false;
  }
  // A screenshot is opaque whatever alpha the back buffer kept.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return WritePng(path, static_cast<int>(picture.width), static_cast<int>(picture.height), rgba);
}

}  // namespace tempest::engine
