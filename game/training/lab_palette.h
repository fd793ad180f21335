#pragma once
// LabPalette: the training lab's colours, told apart with any colour vision (blue, orange,
// yellow, magenta, sky and greys; never red against green), shared by the boxes, the frame
// meter and their legends so a colour means one thing everywhere.
#include "engine/render/color.h"
#include "game/training/frame_data.h"

namespace tempest::game::lab_palette {

inline constexpr engine::Color kBlue{0.0f, 0.45f, 0.70f, 1.0f};
inline constexpr engine::Color kSky{0.34f, 0.71f, 0.91f, 1.0f};
inline constexpr engine::Color kOrange{0.90f, 0.62f, 0.0f, 1.0f};
inline constexpr engine::Color kYellow{0.94f, 0.89f, 0.26f, 1.0f};
inline constexpr engine::Color kMagenta{0.80f, 0.47f, 0.65f, 1.0f};
inline constexpr engine::Color kWhite{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr engine::Color kIdle{0.30f, 0.30f, 0.33f, 1.0f};
inline constexpr engine::Color kBacking{0.05f, 0.06f, 0.09f, 0.78f};

// The boxes.
inline constexpr engine::Color kPlayerBody = kBlue;
inline constexpr engine::Color kDummyBody = kOrange;
inline constexpr engine::Color kProtectedBody = kWhite;  // a skill or teleport layer: not hit as usual
inline constexpr engine::Color kBlowRay = kYellow;
inline constexpr engine::Color kSkillTrigger = kMagenta;
inline constexpr engine::Color kViewRay = kSky;

/// The frame meter's colour of a tick.
constexpr engine::Color ForTick(TickKind kind) {
  switch (kind) {
    case TickKind::StartUp: return kSky;
    case TickKind::Active: return kOrange;
    case TickKind::Recovery: return kBlue;
    case TickKind::HitStun: return kYellow;
    case TickKind::BlockStun: return kMagenta;
    case TickKind::Idle: break;
  }
  return kIdle;
}

}  // namespace tempest::game::lab_palette
