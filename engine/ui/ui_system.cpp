#include "engine/ui/ui_system.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/renderer_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_cache.h"

namespace tempest::engine {

namespace {
constexpr int kMaxPartsPerObject = 8;  // handlers or graphics on one object

/// The first object from `from` up to its canvas with a handler that takes presses (or drags).
GameObject* FindHandler(GameObject* from, bool drag) {
  for (GameObject* o = from; o; o = o->parent()) {
    for (const auto& c : o->components())
      if (c->enabled())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (drag ? h->HandlesDrag() : h->HandlesPress()))
          return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

/// One object of a canvas tree as both walks see it.
struct UiNode {
  UiLayout layout;
  Graphic* graphics[kMaxPartsPerObject];
  int graphicCount = 0;
  bool masked = false;
};

/// Reads an object's UI parts in one pass over its components; false when it is not shown
/// (inactive, being destroyed, or the root of a canvas of its own). The exact types are told
/// apart by typeid, which is far cheaper than a failed dynamic_cast per kind.
bool ReadNode(GameObject& object, const UiLayout& parent, const Canvas& canvas, UiNode& out) {
  if (!object.activeInHierarchy() || object.isBeingDestroyed()) return false;
  const bool root = &object == &canvas.gameObject();
  const RectTransform* rect = nullptr;
  for (const auto& c : object.components()) {
    const std::type_info& type = typeid(*c);
    if (type == typeid(RectTransform)) {
      rect = static_cast<const RectTransform*>(c.get());
    } else if (type == typeid(Canvas)) {
      if (!root) return false;
    } else if (type == typeid(Mask)) {
      out.masked |= c->enabled();
    } else if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && out.graphicCount < kMaxPartsPerObject) {
      out.graphics[out.graphicCount++] = g;
    }
  }
  out.layout = rect && !root ? rect->LayoutIn(parent) : parent;
  return true;
}

UiLayout CanvasRoot(glm::vec2 size) {
  UiLayout root;
  root.local = {0.0f, 0.0f, size.x, size.y};
  return root;
}
}  // namespace

UiSystem::UiSystem(World& world, InputState* input)
    : world_(world), input_(input), texts_(std::make_unique<TextCache>()) {
  hits_.reserve(256);
  pointers_.reserve(11);
  // Canvases made before the system was added register now.
  for (Component* c : world.components())
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isActiveAndEnabled()) Add(canvas);
}

UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
  canvases_.push_back(canvas);
  canvasesSorted_ = false;
  hitsDirty_ = true;
}

void UiSystem::Remove(Canvas* canvas) {
  std::erase(canvases_, canvas);
  hitsDirty_ = true;
}

InputState* UiSystem::input() const { return input_ ? input_ : InputState::Current(); }

RendererSystem* UiSystem::renderer() {
  if (!renderer_) renderer_ = world_.GetSystem<RendererSystem>();
  return renderer_;
}

glm::vec2 UiSystem::pictureSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::SortCanvases() {
  if (canvasesSorted_) return;
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  canvasesSorted_ = true;
}

// ---- hit testing ----------------------------------------------------------------------------

void UiSystem::CollectHits() {
  hits_.clear();
  SortCanvases();
  const glm::vec2 picture = pictureSize();
  for (Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled()) continue;
    const glm::vec2 size = canvas->SizeFor(picture);
    CollectTree(canvas->gameObject(), CanvasRoot(size), *canvas, size, {}, false);
  }
  hitsDirty_ = false;
}

void UiSystem::CollectTree(GameObject& object, const UiLayout& parent, Canvas& canvas,
                           glm::vec2 canvasSize, Rect clip, bool clipped) {
  UiNode node;
  if (!ReadNode(object, parent, canvas, node)) return;
  for (int i = 0; i < node.graphicCount; ++i)
    if (node.graphics[i]->raycastTarget)
      hits_.push_back({node.graphics[i], node.layout, clip, clipped, &canvas, canvasSize});
  if (node.masked) {
    const Rect bounds = node.layout.Bounds();
    clip = clipped ? clip.Intersect(bounds) : bounds;
    clipped = true;
  }
  for (int i = 0; i < object.childCount(); ++i)
    CollectTree(*object.GetChild(i), node.layout, canvas, canvasSize, clip, clipped);
}

const UiSystem::Hit* UiSystem::HitAt(glm::vec2 normalized) {
  if (hitsDirty_) CollectHits();
  // Drawn last is on top: search backwards.
  for (std::size_t i = hits_.size(); i-- > 0;) {
    const Hit& h = hits_[i];
    const glm::vec2 p = normalized * h.canvasSize;
    if (h.clipped && !h.clip.Contains(p)) continue;
    if (h.graphic->HitTest(h.layout, p)) return &h;
  }
  return nullptr;
}

Graphic* UiSystem::Raycast(glm::vec2 normalized) {
  hitsDirty_ = true;  // called from anywhere in the frame: the tree may have changed
  const Hit* h = HitAt(normalized);
  return h ? h->graphic : nullptr;
}

// ---- pointer events -------------------------------------------------------------------------

glm::vec2 UiSystem::CanvasPoint(const Canvas* canvas, glm::vec2 normalized) const {
  if (!canvas && !canvases_.empty()) canvas = canvases_.front();
  return normalized * (canvas ? canvas->SizeFor(pictureSize()) : glm::vec2(1920.0f, 1080.0f));
}

UiSystem::PointerState* UiSystem::FindState(PointerId id) {
  for (PointerState& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

template <class Call>
void UiSystem::Send(GameObject* object, bool drag, Call call) {
  if (!object) return;
  // Gathered first: a handler may add components to its object while it runs.
  PointerHandler* handlers[kMaxPartsPerObject];
  int n = 0;
  for (const auto& c : object->components())
    if (c->enabled())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (drag ? h->HandlesDrag() : h->HandlesPress()))
        if (n < kMaxPartsPerObject) handlers[n++] = h;
  for (int i = 0; i < n; ++i) call(*handlers[i]);
  hitsDirty_ = true;  // handlers show, hide and move things
}

void UiSystem::ReadInput() {
  InputState* in = input();
  hitsDirty_ = true;
  if (!in || in->frame() == lastInputFrame_) return;
  lastInputFrame_ = in->frame();
  for (const InputEvent& e : in->pointerEvents()) {
    switch (e.type) {
      case InputEventType::PointerDown: OnDown(e); break;
      case InputEventType::PointerMove: OnMove(e); break;
      case InputEventType::PointerUp: OnUp(e); break;
      case InputEventType::Scroll: OnScroll(e.value); break;
      default: break;
    }
  }
}

void UiSystem::OnDown(const InputEvent& e) {
  PointerState* p = FindState(e.pointer);
  if (!p) p = &pointers_.emplace_back();
  *p = PointerState{};  // a press whose release we never saw is forgotten
  p->id = e.pointer;
  const Hit* hit = HitAt(e.position);
  GameObject* hitObject = hit ? &hit->graphic->gameObject() : nullptr;
  GameObject* press = FindHandler(hitObject, false);
  GameObject* drag = FindHandler(hitObject, true);
  p->down = true;
  p->canvas = hit ? hit->canvas : nullptr;
  p->press = press;
  p->drag = drag;
  p->clickable = press != nullptr;
  p->pressPosition = p->lastPosition = CanvasPoint(p->canvas.get(), e.position);
  const PointerEventData data{p->id, p->pressPosition, p->pressPosition, {0.0f, 0.0f}, press};
  Send(press, false, [&](PointerHandler& h) { h.OnPointerDown(data); });
  // A control that takes both (the joystick) follows the pointer from the first move.
  if (drag && drag == press) {
    p->dragging = true;
    Send(drag, true, [&](PointerHandler& h) { h.OnBeginDrag(data); });
  }
}

void UiSystem::OnMove(const InputEvent& e) {
  PointerState* p = FindState(e.pointer);
  if (!p || !p->down) return;
  const glm::vec2 at = CanvasPoint(p->canvas.get(), e.position);
  glm::vec2 delta = at - p->lastPosition;
  p->lastPosition = at;
  GameObject* drag = p->drag.get();
  if (!drag) return;
  PointerEventData data{p->id, at, p->pressPosition, delta, p->press.get()};
  if (!p->dragging) {
    if (glm::length(at - p->pressPosition) < kDragThreshold) return;
    p->dragging = true;
    // The press under a scroll view turns into the view's drag: released, never clicked.
    if (GameObject* press = p->press.get(); press && press != drag) {
      Send(press, false, [&](PointerHandler& h) { h.OnPointerUp(data); });
      p->press = Ref<GameObject>();
      p->clickable = false;
    }
    Send(drag, true, [&](PointerHandler& h) { h.OnBeginDrag(data); });
    data.delta = at - p->pressPosition;  // the drag catches up the travel below the threshold
  }
  Send(drag, true, [&](PointerHandler& h) { h.OnDrag(data); });
}

void UiSystem::OnUp(const InputEvent& e) {
  PointerState* p = FindState(e.pointer);
  if (!p || !p->down) return;
  p->down = false;
  const glm::vec2 at = CanvasPoint(p->canvas.get(), e.position);
  GameObject* press = p->press.get();
  const PointerEventData data{p->id, at, p->pressPosition, at - p->lastPosition, press};
  Send(press, false, [&](PointerHandler& h) { h.OnPointerUp(data); });
  if (press && p->clickable) {
    // A click needs the release over the same control, still shown.
    const Hit* hit = HitAt(e.position);
    if (FindHandler(hit ? &hit->graphic->gameObject() : nullptr, false) == press)
      Send(press, false, [&](PointerHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* drag = p->drag.get(); drag && p->dragging)
    Send(drag, true, [&](PointerHandler& h) { h.OnEndDrag(data); });
  *p = PointerState{};
  p->id = e.pointer;
}

void UiSystem::OnScroll(float steps) {
  const InputState* in = input();
  const Pointer* mouse = in ? in->FindPointer(kMousePointer) : nullptr;
  if (!mouse) return;
  const Hit* hit = HitAt(mouse->position);
  ScrollRect* view = hit ? hit->graphic->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
  if (!view || !view->isActiveAndEnabled()) return;
  // Wheel away from the player shows what lies above (or to the left).
  view->ScrollBy(glm::vec2(steps, -steps) * view->scrollSensitivity);
  hitsDirty_ = true;
}

// ---- drawing --------------------------------------------------------------------------------

void UiSystem::AfterLateUpdate() {
  RendererSystem* r = renderer();
  // Headless backends never show a picture: layout and pointers still work, drawing is skipped.
  if (!r || !r->backend().drawsPixels()) return;
  BuildDrawList(r->screenOverlay(), pictureSize());
  texts_->EndFrame(&r->backend());
}

void UiSystem::BuildDrawList(DrawList& list, glm::vec2 picture) {
  SortCanvases();
  RendererSystem* r = renderer();
  UiDrawContext ctx;
  ctx.list = &list;
  ctx.sprites = r && r->sprites() ? r->sprites() : SpriteLibrary::Current();
  ctx.texts = texts_.get();
  ctx.backend = r ? &r->backend() : nullptr;
  ctx.pictureHeight = picture.y;
  for (const Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled()) continue;
    ctx.scale = canvas->ScaleFor(picture);
    DrawTree(canvas->gameObject(), CanvasRoot(picture / ctx.scale), ctx, *canvas);
  }
}

void UiSystem::DrawTree(GameObject& object, const UiLayout& parent, UiDrawContext& ctx,
                        const Canvas& canvas) {
  UiNode node;
  if (!ReadNode(object, parent, canvas, node)) return;
  for (int i = 0; i < node.graphicCount; ++i) node.graphics[i]->Draw(ctx, node.layout);
  if (node.masked) {
    const Rect b = node.layout.Bounds();
    ctx.list->PushClipRect({b.x * ctx.scale, ctx.pictureHeight - b.yMax() * ctx.scale,
                            b.width * ctx.scale, b.height * ctx.scale});
  }
  for (int i = 0; i < object.childCount(); ++i) DrawTree(*object.GetChild(i), node.layout, ctx, canvas);
  if (node.masked) ctx.list->PopClipRect();
}

}  // namespace tempest::engine
