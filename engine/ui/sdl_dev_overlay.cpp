/*
 * Runs a Dear ImGui frame alongside the game's frame, for the developer panels and for the buttons
 * requested through DebugGui. ReadInput opens the ImGui frame, the renderer's after-draw hook
 * finishes and draws it, and EndFrame closes it if that hook did not run. World layers take a
 * separate path: AfterLateUpdate lets the enabled ones add to the renderer's world overlay list.
 * The work sits in Impl, which is shared so that the hook can hold a weak reference to it.
 */
#include "engine/ui/sdl_dev_overlay.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_input_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/debug_draw.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/imgui_field_editor.h"

namespace tempest::engine {

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontPixels = 15.0f;
constexpr float kDebugLineMetres = 0.04f;
}  // namespace

/// The overlay's Dear ImGui side: its context, the SDL event feed and the panels it draws.
class SdlDevOverlay::Impl : public SdlEventListener, public DebugGui::Backend {
 public:
  Impl(World& world, SdlWindow& window, SdlRenderBackend& backend)
      : world_(world), window_(window) {
    IMGUI_CHECKVERSION();
    // The context has to exist before the IO settings, fonts, style and both backends below, as
    // they all work on the current context.
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the program
    // The game's own font when it is there; ImGui's built-in one otherwise.
    if (std::FILE* f = std::fopen(kFont, "rb")) {
      // Opened only to see whether the font is there, because ImGui treats a missing font file as
      // a usage error.
      std::fclose(f);
      io.Fonts->AddFontFromFileTTF(kFont, kFontPixels);
    }
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.native());
    ImGui_ImplSDLRenderer_Init(backend.native());
    // Gives the first BeginFrame a starting point, so its sample is the time since construction
    // and not the counter's whole value.
    lastCounter_ = SDL_GetPerformanceCounter();
  }
  ~Impl() override {
    // An open frame is closed first, then the backends go in reverse order of their setup, and the
    // context they are attached to goes last.
    if (frameBegun_) ImGui::EndFrame();
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
  }

  bool OnSdlEvent(const SDL_Event& e) override {
    ImGui_ImplSDL2_ProcessEvent(&e);
    // Key repeats are skipped, or holding F1 would make the panels flicker. The toggle works even
    // when ImGui has captured the keyboard.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1) visible = !visible;
    // While the pointer is over one of the overlay's windows (or typing into one), the game
    // does not hear it.
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui sees every event above, but only buttons, wheel, keys and text can be held back from
    // the game. Mouse motion, for one, falls to the default and passes on.
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
      default: return false;
    }
  }

  void BeginFrame() {
    // A frame that was neither rendered nor closed is ended here, since ImGui does not allow
    // NewFrame twice in a row.
    if (frameBegun_) ImGui::EndFrame();
    const Uint64 now = SDL_GetPerformanceCounter();
    // Counter ticks to milliseconds: 16,000 ticks at a frequency of 1,000,000 per second make 16
    // ms.
    frameMs_[frameIndex_] = static_cast<float>(static_cast<double>(now - lastCounter_) * 1000.0 /
                                               static_cast<double>(SDL_GetPerformanceFrequency()));
    // Wraps from 119 to 0. After this step the index points at the oldest sample, which the plot
    // in DrawPanels relies on.
    frameIndex_ = (frameIndex_ + 1) % frameMs_.size();
    lastCounter_ = now;
    // Both backends must prepare their part before ImGui::NewFrame uses it.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameBegun_ = true;
    DebugGui::BeginFrame();
  }

  // Does nothing after Render, which has already cleared frameBegun_. Otherwise the frame ends
  // without being drawn.
  void EndUnrendered() {
    if (!frameBegun_) return;
    ImGui::EndFrame();
    frameBegun_ = false;
  }

  void Render() {
    if (!frameBegun_) return;
    // Only the panels depend on `visible`; DebugGui's buttons are drawn even while the panels are
    // hidden.
    if (visible) DrawPanels();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    frameBegun_ = false;
  }

  void DrawLayers(DrawList& worldOverlay) {
    // Runs first, so a layer named during this frame is in the list before the loop.
    AddDebugDrawLayers();
    for (Layer& l : layers)
      if (l.enabled && l.draw) l.draw(worldOverlay);
  }

  // DebugGui backend: one borderless window per button, so the overlay only takes the mouse
  // while it is over a button.
  bool DrawButton(Rect r, std::string_view label, int fontSize) override {
    if (!frameBegun_) return false;
    const PixelRect picture = window_.picture();
    const glm::ivec2 px = window_.pixelSize();
    const PixelRect inPixels = FitLetterbox(px.x, px.y);
    // Scales from the letterbox measured in pixels to the window's picture rectangle. If the
    // picture is 1280 wide and the letterbox 2560, k is 0.5 and a button at x 100 lands 50 from
    // the picture's left edge. A zero width falls back to 1.
    const float k = inPixels.width > 0 ? static_cast<float>(picture.width) / static_cast<float>(inPixels.width) : 1.0f;
    name_.assign(label);
    // ImGui hides what follows ## but counts it in the window's identity, so a button's window
    // does not merge with a panel of the same name.
    name_ += "##debuggui";
    ImGui::SetNextWindowPos({static_cast<float>(picture.x) + r.x * k, static_cast<float>(picture.y) + r.y * k});
    ImGui::SetNextWindowSize({r.width * k, r.height * k});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    // Buttons of a column touch: a rim tells one from the next.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.05f, 0.05f, 0.12f, 0.9f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
    bool clicked = false;
    if (ImGui::Begin(name_.c_str(), nullptr, flags)) {
      ImGui::SetWindowFontScale(static_cast<float>(fontSize) * k / ImGui::GetFontSize());
      name_.assign(label);
      clicked = ImGui::Button(name_.c_str(), {r.width * k, r.height * k});
    }
    // ImGui requires End even when Begin returned false. The pops below must match the three style
    // variables and one colour pushed above.
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    return clicked;
  }

  bool DrawWindowButton(std::string_view label) override {
    if (!frameBegun_) return false;
    bool clicked = false;
    // Each call in a frame appends to the same window, because ImGui identifies windows by name;
    // the buttons therefore stack up in call order.
    if (ImGui::Begin("Debug")) {
      name_.assign(label);
      clicked = ImGui::Button(name_.c_str());
    }
    ImGui::End();
    return clicked;
  }

  // Each layer the game's debug tools name (DebugDraw) joins the list once, unticked.
  void AddDebugDrawLayers() {
    // A name's position in this list is the number its segments carry in `layer`, so the list may
    // only grow at its end. The lambda copies the index because debugDrawLayers_ moves on.
    const std::vector<std::string>& named = DebugDraw::layers();
    for (; debugDrawLayers_ < named.size(); ++debugDrawLayers_) {
      const int index = static_cast<int>(debugDrawLayers_);
      layers.push_back({named[debugDrawLayers_],
                        [index](DrawList& worldOverlay) {
                          for (const DebugDraw::Segment& s : DebugDraw::segmentsThisFrame())
                            if (s.layer == index) worldOverlay.AddLine(s.from, s.to, s.color, kDebugLineMetres);
                        },
                        false});
    }
  }

  struct Layer {
    std::string name;
    std::function<void(DrawList&)> draw;
    bool enabled;
  };
  std::vector<Layer> layers;
  bool visible = false;
  // May give null, which DrawInspector answers with a hint.
  Ref<GameObject> selected;

 private:
  void DrawPanels() {
    GameTime& t = world_.time();
    // Applies only when the window first appears. With no settings file, the layout starts from
    // these values in each run, and a window the user moves stays put until exit.
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, 240}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer (F1)")) {
      float worst = 0.0f, sum = 0.0f;
      // Averages over all 120 slots, including those still at 0 shortly after start.
      for (float ms : frameMs_) {
        worst = std::max(worst, ms);
        sum += ms;
      }
      ImGui::Text("frame %llu  %.2f ms avg  %.2f ms worst", static_cast<unsigned long long>(t.frameCount),
                  sum / static_cast<float>(frameMs_.size()), worst);
      // frameIndex_ is passed as the plot's offset, so the ring buffer reads from oldest on the
      // left to newest on the right.
      ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()),
                       static_cast<int>(frameIndex_), "frame time (ms)", 0.0f, 40.0f, {300, 60});
      // Edits the world's own time scale in place, so the change reaches the game without an apply
      // step.
      ImGui::SliderFloat("time scale", &t.timeScale, 0.0f, 2.0f);
      ImGui::SameLine();
      if (ImGui::SmallButton("1x")) t.timeScale = 1.0f;
      for (Layer& l : layers) ImGui::Checkbox(l.name.c_str(), &l.enabled);
      if (layers.empty()) ImGui::TextDisabled("no world layers registered");
    }
    ImGui::End();

    ImGui::SetNextWindowPos({10, 260}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
      for (const auto& scene : world_.scenes().scenes()) {
        // The scene's address serves as the identity, so scenes with equal names fold separately.
        // TreePop belongs only to a node that is open, hence the early continue.
        if (!ImGui::TreeNodeEx(scene.get(), ImGuiTreeNodeFlags_DefaultOpen, "%s", scene->name().c_str())) continue;
        for (const auto& root : scene->roots()) DrawNode(*root);
        ImGui::TreePop();
      }
    }
    ImGui::End();

    ImGui::SetNextWindowPos({350, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 520}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) DrawInspector();
    ImGui::End();
  }

  void DrawNode(GameObject& o) {
    // With OpenOnArrow, a click on the name selects the object without unfolding it.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (o.childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    if (!o.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    const bool open = ImGui::TreeNodeEx(&o, flags, "%s", o.name().c_str());
    // Popped before the children are drawn, so each child chooses its own colour. The condition
    // must match the one at the push.
    if (!o.activeInHierarchy()) ImGui::PopStyleColor();
    // IsItemClicked refers to the last item submitted, so this has to come before the recursion
    // into the children.
    if (ImGui::IsItemClicked()) selected = &o;
    if (!open) return;
    for (int i = 0; i < o.childCount(); ++i) DrawNode(*o.GetChild(i));
    ImGui::TreePop();
  }

  void DrawInspector() {
    GameObject* o = selected.get();
    if (!o) {
      ImGui::TextDisabled("select an object in the scene tree");
      return;
    }
    ImGui::Text("%s", o->name().c_str());
    bool active = o->activeSelf();
    if (ImGui::Checkbox("active", &active)) o->SetActive(active);
    ImGui::SameLine();
    ImGui::TextDisabled("tag %s  layer %d", o->tag().c_str(), o->layer());
    Transform& tr = o->transform();
    // The widgets edit these copies, and a setter runs only when its widget reports a change. An
    // untouched row therefore never writes rounded angles back.
    glm::vec3 p = tr.localPosition(), e = tr.localEulerAngles(), s = tr.localScale();
    if (ImGui::DragFloat3("position", &p.x, 0.01f)) tr.SetLocalPosition(p);
    if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) tr.SetLocalEulerAngles(e);
    if (ImGui::DragFloat3("scale", &s.x, 0.01f)) tr.SetLocalScale(s);
    for (const auto& c : o->components()) {
      // The checkbox label is the same for every component, and two components may share a type
      // name; the address keeps their widgets apart.
      ImGui::PushID(c.get());
      bool enabled = c->enabled();
      if (ImGui::Checkbox("##enabled", &enabled)) c->SetEnabled(enabled);
      ImGui::SameLine();
      if (ImGui::CollapsingHeader(c->TypeName(), ImGuiTreeNodeFlags_DefaultOpen)) editor_.Edit(*c);
      ImGui::PopID();
    }
  }

  World& world_;
  SdlWindow& window_;
  ImGuiContext* context_ = nullptr;
  // True from NewFrame until Render or EndFrame. DrawButton and DrawWindowButton check it because
  // ImGui accepts widgets only inside a frame.
  bool frameBegun_ = false;
  std::array<float, 120> frameMs_{};
  std::size_t frameIndex_ = 0;
  Uint64 lastCounter_ = 0;
  ImGuiFieldEditor editor_;
  std::string name_;
  // How many DebugDraw names already have a layer; the next call of AddDebugDrawLayers resumes
  // here.
  std::size_t debugDrawLayers_ = 0;
};

SdlDevOverlay::SdlDevOverlay(World& world, SdlWindow& window, SdlRenderBackend& backend)
    : world_(world), impl_(std::make_shared<Impl>(world, window, backend)) {
  SdlInputPump::Get().AddListener(impl_.get(), 0);  // before game input
  DebugGui::SetBackend(impl_.get());
  // The hook is installed only here, so the RendererSystem must be in the world before the overlay
  // is constructed.
  if (RendererSystem* r = world.GetSystem<RendererSystem>())
    r->SetAfterDrawHook([weak = std::weak_ptr<Impl>(impl_)] {
      // The destructor does not remove the hook, so it may outlive the overlay; lock() then yields
      // null and nothing is drawn. While Render runs, the lock keeps Impl alive.
      if (auto impl = weak.lock()) impl->Render();
    });
  else
    Log("SdlDevOverlay: no RendererSystem yet; the overlay will not draw");
}

SdlDevOverlay::~SdlDevOverlay() {
  // DebugGui and the input pump hold plain pointers to Impl, so both must let go before impl_ is
  // released.
  DebugGui::SetBackend(nullptr);
  SdlInputPump::Get().RemoveListener(impl_.get());
}

bool SdlDevOverlay::visible() const { return impl_->visible; }
void SdlDevOverlay::SetVisible(bool on) { impl_->visible = on; }

void SdlDevOverlay::Select(GameObject* object) { impl_->selected = object; }

void SdlDevOverlay::ReadInput() { impl_->BeginFrame(); }

void SdlDevOverlay::AfterLateUpdate() {
  if (RendererSystem* r = world_.GetSystem<RendererSystem>()) impl_->DrawLayers(r->worldOverlay());
}

void SdlDevOverlay::EndFrame() { impl_->EndUnrendered(); }

void SdlDevOverlay::AddWorldLayer(std::string name, std::function<void(DrawList&)> draw, bool enabled) {
  // Layers are drawn and listed in the order they were added, together with those from DebugDraw.
  // Names are not checked for duplicates.
  impl_->layers.push_back({std::move(name), std::move(draw), enabled});
}

}  // namespace tempest::engine
