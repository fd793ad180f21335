/*
 * Collects debug lines in one static state shared by all callers. Line and segmentsThisFrame first
 * compare the world's frame count with the stored one and drop the old lines when it has moved on.
 * Layer names outlive the frame, so the indices held in segments stay valid.
 */
#include "engine/ui/debug_draw.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/world.h"

namespace tempest::engine {

namespace {
struct DrawState {
  std::vector<std::string> layers;
  std::vector<DebugDraw::Segment> lines;
  std::int64_t frame = -1;
};
DrawState& State() {
  static DrawState state;
  return state;
}

// The lines start afresh each frame (the vector keeps its storage: nothing is allocated in
// steady frames).
void NoteFrame(DrawState& s) {
  const World* w = World::Current();
  // Without a current world the stored number stands in, so nothing is cleared and lines add up.
  const std::int64_t frame = w ? static_cast<std::int64_t>(w->time().frameCount) : s.frame;
  if (frame != s.frame) {
    s.frame = frame;
    s.lines.clear();
  }
}

int LayerIndex(DrawState& s, std::string_view name) {
  auto it = std::find(s.layers.begin(), s.layers.end(), name);
  if (it != s.layers.end()) return static_cast<int>(it - s.layers.begin());
  s.layers.emplace_back(name);
  return static_cast<int>(s.layers.size()) - 1;
}
}  // namespace

void DebugDraw::Line(std::string_view layer, glm::vec2 from, glm::vec2 to, Color color) {
  DrawState& s = State();
  NoteFrame(s);
  s.lines.push_back({LayerIndex(s, layer), from, to, color});
}

void DebugDraw::Ray(std::string_view layer, glm::vec2 from, glm::vec2 direction, Color color) {
  Line(layer, from, from + direction, color);
}

const std::vector<DebugDraw::Segment>& DebugDraw::segmentsThisFrame() {
  DrawState& s = State();
  // Checked on reading too, so a frame in which nobody drew returns an empty list, not the
  // previous frame's lines.
  NoteFrame(s);
  return s.lines;
}

const std::vector<std::string>& DebugDraw::layers() { return State().layers; }

}  // namespace tempest::engine
