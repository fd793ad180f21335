/*
 * Counts what a frame would draw: BeginFrame zeroes the per-frame figures and DrawTriangles adds
 * to them, three indices making one triangle.
 */
#include "engine/render/render_backend.h"

namespace tempest::engine {

void NullRenderBackend::BeginFrame() {
  drawCalls = triangles = fills = 0;
  calls.clear();
}

void NullRenderBackend::DrawTriangles(TextureId texture, BlendMode blend, const Vertex*, int,
                                      const int*, int indexCount, const Rect*) {
  ++drawCalls;
  triangles += indexCount / 3;
  calls.push_back({texture, blend, indexCount});
}

}  // namespace tempest::engine
