/*
 * Records each debug button asked for and reports whether it was clicked, either by the installed
 * backend or by a scripted click waiting for its label. All of it lives in one static state.
 * Without a backend only scripted clicks can answer, while the record is kept the same way.
 */
#include "engine/ui/debug_gui.h"

#include <algorithm>

#include "engine/core/world.h"

namespace tempest::engine {

namespace {
struct GuiState {
  int fontSize = 13;
  DebugGui::Backend* backend = nullptr;
  std::vector<std::string> scripted;
  std::vector<DebugGui::Drawn> drawn;
  std::int64_t frame = -1;
};
GuiState& State() {
  static GuiState state;
  return state;
}

// The record of buttons starts afresh each frame, whoever draws them.
void NoteFrame(GuiState& s) {
  const World* w = World::Current();
  const std::int64_t frame = w ? static_cast<std::int64_t>(w->time().frameCount) : s.frame;
  if (frame != s.frame) {
    s.frame = frame;
    s.drawn.clear();
  }
}

bool TakeScripted(GuiState& s, std::string_view label) {
  auto it = std::find(s.scripted.begin(), s.scripted.end(), label);
  if (it == s.scripted.end()) return false;
  // Removes a single entry, so a label scripted twice makes two Button calls report a click.
  s.scripted.erase(it);
  return true;
}
}  // namespace

void DebugGui::SetFontSize(int pixels) { State().fontSize = std::clamp(pixels, 6, 96); }

bool DebugGui::Button(Rect r, std::string_view label) {
  GuiState& s = State();
  NoteFrame(s);
  s.drawn.push_back({std::string(label), r, false});
  const bool clicked = s.backend && s.backend->DrawButton(r, label, s.fontSize);
  // TakeScripted comes first so that its entry is used up even when the backend reports a click
  // too; the other way round, || would skip it and leave the click for a later call.
  return TakeScripted(s, label) || clicked;
}

bool DebugGui::Button(std::string_view label) {
  GuiState& s = State();
  NoteFrame(s);
  s.drawn.push_back({std::string(label), {}, true});
  const bool clicked = s.backend && s.backend->DrawWindowButton(label);
  return TakeScripted(s, label) || clicked;
}

void DebugGui::ScriptClick(std::string_view label) { State().scripted.emplace_back(label); }

const std::vector<DebugGui::Drawn>& DebugGui::drawnThisFrame() { return State().drawn; }

void DebugGui::SetBackend(Backend* backend) { State().backend = backend; }

void DebugGui::BeginFrame() {
  GuiState& s = State();
  // Clears even when the frame number has not changed, which NoteFrame alone would not do.
  s.drawn.clear();
  NoteFrame(s);
}

}  // namespace tempest::engine
