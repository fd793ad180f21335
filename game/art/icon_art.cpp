/*
 * Paints the currency, star, lock, button and skill icons as layered vector shapes. Each picture
 * starts with Begin, which sizes the member canvas and sets a view from -1 to 1 on both axes with
 * y up, then paints from back to front and finishes with End, which turns the canvas into an
 * image. Since all icons of one IconArt share that canvas, one must be finished before the next
 * begins. Later fills cover earlier ones, so the order of the calls is part of each drawing.
 */
#include "game/art/icon_art.h"

#include <cmath>
#include <vector>

namespace tempest::game::art {

using namespace engine::art;

namespace {

using glm::vec2;

constexpr float kPi = 3.14159265f;
const Color kInk = Hex("#16101e");
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Angle in radians, counter-clockwise from the right, as y points up.
vec2 Polar(float a, float r) { return {std::cos(a) * r, std::sin(a) * r}; }

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first lies
// at 90 degrees on the outer radius, so one tip points straight up.
Shape StarShape(vec2 c, float outer, float inner) {
  std::vector<vec2> pts;
  for (int i = 0; i < 10; ++i) pts.push_back(c + Polar(kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f, i % 2 ? inner : outer));
  return Shape::Polygon(std::move(pts));
}

// A white symbol made of several shapes: one drop shadow, one outline, then the fills, so the
// parts merge into a single mark.
void Mark(Canvas& c, const std::vector<Shape>& parts) {
  // Each pass covers all the parts before the next begins; otherwise the ink of a later part would
  // cut across the fill of an earlier one.
  for (const Shape& s : parts) {
    Shape shadow = s.Grown(0.08f);
    // Moves the anchor points and the polygon corners alike, since the parts may be of either
    // kind. The shadow falls slightly right and further down.
    shadow.a += vec2(0.04f, -0.07f), shadow.b += vec2(0.04f, -0.07f);
    for (vec2& p : shadow.points) p += vec2(0.04f, -0.07f);
    c.Fill(shadow, Paint::Solid(Color(0.0f, 0.0f, 0.05f, 0.35f)));
  }
  for (const Shape& s : parts) c.Fill(s.Grown(0.08f), Paint::Solid(kInk));
  // The gradient is fixed to the icon, not to the part, so separate parts at the same height get
  // the same shade.
  for (const Shape& s : parts) c.Fill(s, Paint::Linear({0, 0.8f}, kWhite, {0, -0.8f}, Hex("#c8d4ee")));
}

// An upward arrowhead: y is the height of the outer ends, w the half width, h the rise to the tip
// and t the thickness. With (0.1, 0.7, 0.6, 0.3) the ends are at (±0.7, 0.1), the tip at (0, 0.7)
// and the inner notch at 0.7 - 0.42 = 0.28.
Shape Chevron(float y, float w, float h, float t) {
  return Shape::Polygon({{-w, y}, {0, y + h}, {w, y}, {w - t, y - t}, {0, y + h - t * 1.4f}, {-w + t, y - t}});
}

}  // namespace

// Half the size serves as both the centre and the pixels per unit, so drawings use the same
// coordinates at any size: at 128 pixels one unit would be 64. The returned reference is the
// member canvas itself.
Canvas& IconArt::Begin(int size) {
  canvas_.Reuse(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  canvas_.SetView({half, half}, half, true);
  return canvas_;
}

// Reads the size back from the canvas, so it suits both kSize and kSkillSize. The pivot is the
// centre.
Image IconArt::End() {
  const float half = static_cast<float>(canvas_.width()) * 0.5f;
  Image img = canvas_.ToImage({half, half}, false, 90.0f);
  return img;
}

// These strings end the "ui/icon/" picture keys, so changing one renames the picture. The switch
// has no default, which lets compilers warn about an Icon without a case; the last return serves
// values outside the enumeration.
const char* IconArt::NameOf(Icon icon) {
  switch (icon) {
    case Icon::Attack: return "attack";
    case Icon::Jump: return "jump";
    case Icon::Defend: return "defend";
    case Icon::Charge: return "charge";
    case Icon::Teleport: return "teleport";
    case Icon::Dash: return "dash";
    case Icon::Close: return "close";
    case Icon::Pause: return "pause";
    case Icon::Play: return "play";
    case Icon::Settings: return "settings";
    case Icon::Sound: return "sound";
    case Icon::Music: return "music";
    case Icon::Back: return "back";
  }
  return "unknown";
}

Image IconArt::Coin() {
  Canvas& c = Begin(kSize);
  // The shadow is the coin's own circle moved right and down, so only a sliver shows once the ink
  // covers it.
  c.Fill(Shape::Circle({0.03f, -0.05f}, 0.86f), Paint::Solid(Color(0, 0, 0.05f, 0.3f)));
  c.Fill(Shape::Circle({0, 0}, 0.86f), Paint::Solid(kInk));
  c.Fill(Shape::Circle({0, 0}, 0.8f), Paint::Linear({0, 0.8f}, Hex("#ffe98a"), {0, -0.8f}, Hex("#d88a14")));
  // This gradient runs dark to light, the reverse of the rim's, which makes the inner face look
  // sunken.
  c.Fill(Shape::Circle({0, 0}, 0.6f), Paint::Linear({0, 0.6f}, Hex("#e8a42a"), {0, -0.6f}, Hex("#ffe070")));
  c.Fill(Shape::Circle({0, 0}, 0.6f).Hollow(0.05f), Paint::Solid(Hex("#b06a10")));
  c.Fill(StarShape({0, -0.02f}, 0.4f, 0.17f), Paint::Linear({0, 0.4f}, Hex("#fff6c0"), {0, -0.4f}, Hex("#f0b030")));
  c.Fill(StarShape({0, -0.02f}, 0.4f, 0.17f).Hollow(0.04f), Paint::Solid(Hex("#b06a10")));
  // Atop paints only where something is already painted, so a highlight cannot spill past the
  // icon.
  c.Fill(Shape::Ellipse({-0.32f, 0.42f}, {0.22f, 0.1f}, 0.7f), Paint::Solid(WithAlpha(kWhite, 0.7f)), Blend::Atop);
  return End();
}

Image IconArt::Diamond() {
  Canvas& c = Begin(kSize);
  // The facets below reuse these corners and split the line y = 0.28 at x = ±0.2. Together they
  // cover the whole outline, so moving a corner here means moving it in each facet that touches
  // it.
  const std::vector<vec2> gem{{-0.8f, 0.28f}, {-0.42f, 0.66f}, {0.42f, 0.66f}, {0.8f, 0.28f}, {0.0f, -0.82f}};
  c.Fill(Shape::Polygon(gem).Grown(0.07f), Paint::Solid(kInk));
  // Facets in four blues, lit from the upper left.
  c.Fill(Shape::Polygon(gem), Paint::Solid(Hex("#1f7ed6")));
  c.Fill(Shape::Polygon({{-0.8f, 0.28f}, {-0.42f, 0.66f}, {-0.2f, 0.28f}}), Paint::Solid(Hex("#9ef0ff")));
  c.Fill(Shape::Polygon({{-0.42f, 0.66f}, {0.42f, 0.66f}, {0.2f, 0.28f}, {-0.2f, 0.28f}}), Paint::Solid(Hex("#6cd6ff")));
  c.Fill(Shape::Polygon({{0.42f, 0.66f}, {0.8f, 0.28f}, {0.2f, 0.28f}}), Paint::Solid(Hex("#3aaef0")));
  c.Fill(Shape::Polygon({{-0.8f, 0.28f}, {-0.2f, 0.28f}, {0.0f, -0.82f}}), Paint::Solid(Hex("#4ec2ff")));
  c.Fill(Shape::Polygon({{-0.2f, 0.28f}, {0.2f, 0.28f}, {0.0f, -0.82f}}), Paint::Solid(Hex("#2a96e8")));
  c.Fill(Shape::Polygon({{0.2f, 0.28f}, {0.8f, 0.28f}, {0.0f, -0.82f}}), Paint::Solid(Hex("#1660b8")));
  c.Fill(Shape::Line({-0.8f, 0.28f}, {0.8f, 0.28f}, 0.03f), Paint::Solid(WithAlpha(kWhite, 0.6f)), Blend::Atop);
  c.Fill(StarShape({-0.45f, 0.45f}, 0.18f, 0.05f), Paint::Solid(WithAlpha(kWhite, 0.9f)));
  return End();
}

Image IconArt::Stamina() {
  Canvas& c = Begin(kSize);
  const Shape bolt = Shape::Polygon({{0.18f, 0.9f}, {-0.5f, -0.08f}, {-0.05f, -0.08f}, {-0.22f, -0.9f}, {0.52f, 0.16f}, {0.06f, 0.16f}});
  // The glow comes first so that it stays behind the ink and shows only around the bolt.
  c.Glow(bolt, WithAlpha(Hex("#ffe060"), 0.5f), 0.2f);
  c.Fill(bolt.Grown(0.08f), Paint::Solid(kInk));
  c.Fill(bolt, Paint::Linear({0, 0.9f}, Hex("#fff6a0"), {0, -0.9f}, Hex("#ff9a1a")));
  return End();
}

// Both states use the same outline and ink, so swapping one for the other does not shift the star.
Image IconArt::Star(bool filled) {
  Canvas& c = Begin(kSize);
  const Shape star = StarShape({0, -0.04f}, 0.92f, 0.4f);
  c.Fill(star.Grown(0.07f), Paint::Solid(kInk));
  if (filled) {
    c.Fill(star, Paint::Linear({0, 0.9f}, Hex("#fff1a0"), {0, -0.9f}, Hex("#f09a10")));
    c.Fill(StarShape({0, -0.04f}, 0.55f, 0.24f), Paint::Solid(WithAlpha(Hex("#ffe680"), 0.8f)));
    c.Fill(Shape::Ellipse({-0.22f, 0.3f}, {0.16f, 0.08f}, 0.6f), Paint::Solid(WithAlpha(kWhite, 0.8f)), Blend::Atop);
  } else {
    // Darker at the top than at the bottom, the reverse of the filled star, so it reads as an
    // empty hollow.
    c.Fill(star, Paint::Linear({0, 0.9f}, Hex("#20202e"), {0, -0.9f}, Hex("#4a4a5e")));
  }
  return End();
}

Image IconArt::Lock() {
  Canvas& c = Begin(kSize);
  const Shape shackle = Shape::Capsule({-0.34f, 0.0f}, {-0.34f, 0.38f}, 0.1f, 0.1f);
  const Shape shackleR = Shape::Capsule({0.34f, 0.0f}, {0.34f, 0.38f}, 0.1f, 0.1f);
  // The ring continues the legs: its radius 0.34 matches their x, its centre the height 0.38 where
  // they end, and its width 0.2 twice their radius of 0.1. Change these together.
  const Shape arc = Shape::Circle({0, 0.38f}, 0.34f).Hollow(0.2f);
  // Used only as a clip: it keeps the upper half of the ring, above the ends of the legs.
  const Shape top = Shape::RoundRect({-0.6f, 0.38f}, {0.6f, 0.9f}, 0.0f);
  // All the ink goes down before any steel, or the outline of one piece would show as a line
  // across the joints.
  for (const Shape* s : {&shackle, &shackleR}) c.Fill(s->Grown(0.07f), Paint::Solid(kInk));
  c.FillClipped(arc.Grown(0.07f), top, Paint::Solid(kInk));
  const Paint steel = Paint::Linear({-0.4f, 0}, Hex("#e8ecf4"), {0.4f, 0}, Hex("#8a92a8"));
  for (const Shape* s : {&shackle, &shackleR}) c.Fill(*s, steel);
  c.FillClipped(arc, top, steel);
  // Painted after the shackle and reaching up to y = 0.1, so it hides the lower ends of the legs
  // at y = 0.
  const Shape body = Shape::RoundRect({-0.62f, -0.8f}, {0.62f, 0.1f}, 0.16f);
  c.Fill(body.Grown(0.07f), Paint::Solid(kInk));
  c.Fill(body, Paint::Linear({0, 0.1f}, Hex("#ffd860"), {0, -0.8f}, Hex("#d08a1a")));
  c.Fill(Shape::Circle({0, -0.26f}, 0.13f), Paint::Solid(kInk));
  c.Fill(Shape::Capsule({0, -0.3f}, {0, -0.56f}, 0.06f, 0.05f), Paint::Solid(kInk));
  return End();
}

// Each case calls Mark first, because it lays the shadow and ink underneath; any details in other
// colours are painted over it afterwards.
Image IconArt::Symbol(Icon icon) {
  Canvas& c = Begin(kSize);
  switch (icon) {
    case Icon::Attack:
      Mark(c, {Shape::RoundRect({-0.55f, -0.28f}, {0.5f, 0.5f}, 0.24f), Shape::RoundRect({-0.36f, -0.78f}, {0.3f, -0.2f}, 0.1f),
               Shape::Capsule({-0.5f, -0.02f}, {0.18f, -0.12f}, 0.15f, 0.13f)});
      for (float x : {-0.22f, 0.06f, 0.3f})  // the fingers' creases
        c.Fill(Shape::Line({x, 0.5f}, {x, 0.14f}, 0.06f), Paint::Solid(kInk), Blend::Atop);
      break;
    case Icon::Jump: Mark(c, {Chevron(0.1f, 0.7f, 0.6f, 0.3f), Chevron(-0.5f, 0.7f, 0.6f, 0.3f)}); break;
    case Icon::Defend:
      Mark(c, {Shape::Polygon({{-0.66f, 0.66f}, {0.0f, 0.8f}, {0.66f, 0.66f}, {0.6f, -0.1f}, {0.0f, -0.85f}, {-0.6f, -0.1f}})});
      // This inner panel stops at x = 0, so only the left half of the shield is tinted.
      c.Fill(Shape::Polygon({{-0.4f, 0.45f}, {0.0f, 0.54f}, {0.0f, -0.55f}, {-0.36f, -0.06f}}), Paint::Solid(WithAlpha(Hex("#8aa0d0"), 0.6f)),
             Blend::Atop);
      break;
    case Icon::Charge:
      Mark(c, {Shape::Polygon({{0.0f, 0.9f}, {0.22f, 0.35f}, {0.5f, 0.12f}, {0.56f, -0.32f}, {0.3f, -0.7f}, {0.0f, -0.82f},
                               {-0.3f, -0.7f}, {-0.56f, -0.32f}, {-0.46f, 0.2f}, {-0.26f, 0.02f}, {-0.18f, 0.48f}})});
      c.Fill(Shape::Polygon({{0.0f, 0.3f}, {0.22f, -0.1f}, {0.2f, -0.45f}, {0.0f, -0.58f}, {-0.2f, -0.45f}, {-0.24f, -0.12f}}),
             Paint::Solid(Hex("#ffc040")), Blend::Atop);
      break;
    case Icon::Teleport:
      Mark(c, {Shape::Ellipse({0, -0.6f}, {0.7f, 0.2f}).Hollow(0.14f), Shape::Capsule({-0.35f, -0.45f}, {-0.35f, 0.25f}, 0.08f, 0.04f),
               Shape::Capsule({0.0f, -0.4f}, {0.0f, 0.75f}, 0.1f, 0.05f), Shape::Capsule({0.35f, -0.45f}, {0.35f, 0.4f}, 0.08f, 0.04f)});
      break;
    case Icon::Dash:
      Mark(c, {Shape::Polygon({{-0.1f, 0.6f}, {0.75f, 0.0f}, {-0.1f, -0.6f}, {-0.1f, -0.25f}, {0.28f, 0.0f}, {-0.1f, 0.25f}}),
               Shape::Capsule({-0.85f, 0.38f}, {-0.3f, 0.38f}, 0.07f, 0.07f), Shape::Capsule({-0.95f, 0.0f}, {-0.25f, 0.0f}, 0.08f, 0.08f),
               Shape::Capsule({-0.85f, -0.38f}, {-0.3f, -0.38f}, 0.07f, 0.07f)});
      break;
    case Icon::Close: Mark(c, {Shape::Line({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.3f), Shape::Line({-0.55f, 0.55f}, {0.55f, -0.55f}, 0.3f)}); break;
    case Icon::Pause: Mark(c, {Shape::RoundRect({-0.5f, -0.6f}, {-0.14f, 0.6f}, 0.08f), Shape::RoundRect({0.14f, -0.6f}, {0.5f, 0.6f}, 0.08f)}); break;
    case Icon::Play: Mark(c, {Shape::Polygon({{-0.42f, 0.66f}, {0.7f, 0.0f}, {-0.42f, -0.66f}})}); break;
    case Icon::Settings: {
      std::vector<vec2> gear;
      // Corners go in pairs, two on the outer radius and then two on the inner, so 32 of them make
      // eight teeth. Corners 0 and 1 are at 0.8, 2 and 3 at 0.58, and 4 starts the next tooth.
      for (int i = 0; i < 32; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 32.0f;
        gear.push_back(Polar(a + kPi / 32.0f, (i / 2) % 2 ? 0.58f : 0.8f));
      }
      Mark(c, {Shape::Polygon(std::move(gear))});
      // The hub is painted over the gear, not cut out of it, so nothing behind the icon shows
      // through.
      c.Fill(Shape::Circle({0, 0}, 0.28f).Grown(0.07f), Paint::Solid(kInk));
      c.Fill(Shape::Circle({0, 0}, 0.28f), Paint::Solid(Hex("#8aa0d0")));
      break;
    }
    case Icon::Sound: {
      Mark(c, {Shape::Polygon({{-0.75f, 0.25f}, {-0.4f, 0.25f}, {0.05f, 0.65f}, {0.05f, -0.65f}, {-0.4f, -0.25f}, {-0.75f, -0.25f}})});
      // Keeps only the part of each ring right of x = 0.2, which turns circles around the speaker
      // into sound waves.
      const Shape right = Shape::RoundRect({0.2f, -1.0f}, {1.0f, 1.0f}, 0.0f);
      for (float r : {0.42f, 0.7f}) {
        // The waves do not go through Mark, so they bring their own outline: an ink band 0.24 wide
        // under a white one of 0.1. They have no drop shadow.
        c.FillClipped(Shape::Circle({0.0f, 0.0f}, r).Hollow(0.24f), right, Paint::Solid(kInk));
        c.FillClipped(Shape::Circle({0.0f, 0.0f}, r).Hollow(0.1f), right, Paint::Solid(kWhite));
      }
      break;
    }
    case Icon::Music:
      // Each stem stands 0.2 right of the centre of its note head, and the beam reaches from the
      // left edge of one stem to the right edge of the other: -0.22 - 0.05 = -0.27 and 0.62 + 0.05
      // = 0.67.
      Mark(c, {Shape::Ellipse({-0.42f, -0.5f}, {0.24f, 0.18f}, 0.4f), Shape::Ellipse({0.42f, -0.34f}, {0.24f, 0.18f}, 0.4f),
               Shape::Line({-0.22f, -0.48f}, {-0.22f, 0.58f}, 0.1f), Shape::Line({0.62f, -0.32f}, {0.62f, 0.74f}, 0.1f),
               Shape::Polygon({{-0.27f, 0.5f}, {0.67f, 0.78f}, {0.67f, 0.54f}, {-0.27f, 0.26f}})});
      break;
    case Icon::Back:
      Mark(c, {Shape::Polygon({{-0.75f, 0.0f}, {0.0f, 0.65f}, {0.0f, 0.25f}, {0.72f, 0.25f}, {0.72f, -0.25f}, {0.0f, -0.25f}, {0.0f, -0.65f}})});
      break;
  }
  return End();
}

// Paints a badge, then a motif chosen by n, then a sheen. Any n other than 1 or 2 gives the ball,
// so the third skill relies on the default case.
Image IconArt::Skill(int n, const Color& aura) {
  Canvas& c = Begin(kSkillSize);
  // The badge: a dark rim around a glowing disc of the fighter's colour.
  c.Fill(Shape::Circle({0, 0}, 0.96f), Paint::Solid(kInk));
  // The disc painted next has radius 0.8, so 0.1 of this pale ring stays visible inside the ink.
  c.Fill(Shape::Circle({0, 0}, 0.9f), Paint::Linear({0, 0.9f}, Hex("#f4f0ff"), {0, -0.9f}, Hex("#8a86a8")));
  const Shape disc = Shape::Circle({0, 0}, 0.8f);
  // The aura is mixed with more dark towards the edge, so the bright motif stands out in any
  // colour.
  c.Fill(disc, Paint::Radial({0, 0.1f}, 0.9f, Mix(aura, Hex("#1a1030"), 0.35f), Mix(aura, Hex("#0a0614"), 0.75f)));
  const Color hot = Lighten(aura, 0.7f);
  switch (n) {
    case 1:  // beam: a blast of light pushed across the badge
      // Starts at x = -1, outside the disc, so the clip gives the beam's left end the curve of the
      // badge.
      c.FillClipped(Shape::RoundRect({-1.0f, -0.2f}, {0.35f, 0.2f}, 0.0f), disc, Paint::Linear({0, 0.2f}, aura, {0, -0.2f}, aura));
      c.FillClipped(Shape::RoundRect({-1.0f, -0.09f}, {0.35f, 0.09f}, 0.0f), disc, Paint::Solid(hot));
      c.Glow(Shape::Circle({0.35f, 0}, 0.28f), WithAlpha(aura, 0.8f), 0.2f);
      c.Fill(Shape::Circle({0.35f, 0}, 0.3f), Paint::Radial({0.35f, 0}, 0.3f, Color(1.0f), hot));
      break;
    case 2:  // blast: a ball with its comet tail, flying up and right
      // The tail widens from 0.04 to 0.3 and fades in from fully transparent, so it has no visible
      // start and meets the ball at about its width.
      c.FillClipped(Shape::Capsule({-0.75f, -0.55f}, {0.15f, 0.15f}, 0.04f, 0.3f), disc,
                    Paint::Linear({-0.75f, -0.55f}, WithAlpha(aura, 0.0f), {0.15f, 0.15f}, aura), Blend::Add);
      c.Glow(Shape::Circle({0.18f, 0.18f}, 0.26f), WithAlpha(aura, 0.7f), 0.25f);
      c.Fill(Shape::Circle({0.18f, 0.18f}, 0.28f), Paint::Radial({0.2f, 0.2f}, 0.28f, Color(1.0f), hot));
      break;
    default: {  // ball: a great sphere of energy with rays
      // Twelve rays, 30 degrees apart. They start at 0.4, inside the ball's radius of 0.44, so the
      // ball painted later hides their roots.
      for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 12.0f;
        c.FillClipped(Shape::Capsule(Polar(a, 0.4f), Polar(a, 0.78f), 0.06f, 0.01f), disc, Paint::Solid(WithAlpha(hot, 0.7f)), Blend::Add);
      }
      c.Glow(Shape::Circle({0, 0}, 0.42f), WithAlpha(aura, 0.8f), 0.25f);
      c.Fill(Shape::Circle({0, 0}, 0.44f), Paint::Radial({-0.1f, 0.12f}, 0.5f, Color(1.0f), WithAlpha(aura, 1.0f)));
      c.Fill(Shape::Ellipse({0.0f, 0.0f}, {0.4f, 0.12f}, 0.5f).Hollow(0.04f), Paint::Solid(WithAlpha(Color(1.0f), 0.7f)));
      break;
    }
  }
  // Painted after the switch, so the sheen lies over the motif of each skill like a gloss on the
  // badge.
  c.Fill(Shape::Ellipse({-0.3f, 0.55f}, {0.35f, 0.14f}, 0.35f), Paint::Solid(WithAlpha(Color(1.0f), 0.25f)), Blend::Atop);
  return End();
}

}  // namespace tempest::game::art
