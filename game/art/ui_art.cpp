/*
 * Paints the parts of the game's interface, such as buttons, bars, the prize wheel and a fighter's
 * portrait, as separate images. Each painter takes the shared canvas from Begin, lays its shapes
 * on it and returns what End makes of them, so one part has to be finished before the next is
 * begun. Shapes go down from back to front and later fills cover earlier ones; Portrait alone adds
 * its background after its figure. Coordinates are pixels with y pointing down, which puts shadows
 * at a larger y and highlights at a smaller one.
 */
#include "game/art/ui_art.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/art/figure_painter.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using glm::vec2;

constexpr float kPi = 3.14159265f;
const Color kInk = Hex("#16101e");
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A rounded card's base: its drop shadow, the ink rim and a body shaded from `top` to `bottom`.
void CardBase(Canvas& c, vec2 lo, vec2 hi, float round, const Color& top, const Color& bottom) {
  c.Fill(Shape::RoundRect(lo + vec2(0, 4), hi + vec2(0, 4), round), Paint::Solid(Color(0, 0, 0.05f, 0.4f)));
  c.Fill(Shape::RoundRect(lo, hi, round), Paint::Solid(kInk));
  // The corner radius shrinks by the same 3 pixels as the edges, which keeps the ink rim equally
  // wide round the corners: a card of radius 30 gets a body of radius 27. `round` must therefore
  // be above 3.
  c.Fill(Shape::RoundRect(lo + vec2(3), hi - vec2(3), round - 3.0f), Paint::Linear({0, lo.y}, top, {0, hi.y}, bottom));
}

}  // namespace

// The reference is to the member canvas, so the next Begin changes the picture under anyone still
// holding it.
Canvas& UiArt::Begin(int w, int h) {
  canvas_.Reuse(w, h);
  return canvas_;
}

// The pivot follows the size given to Begin: TapHint's 200 by 96 puts it at (100, 48).
Image UiArt::End() {
  return canvas_.ToImage({canvas_.width() * 0.5f, canvas_.height() * 0.5f}, false, 90.0f);
}

Image UiArt::RoundButton(const Color& rim, bool pressed) {
  Canvas& c = Begin(kRoundButton, kRoundButton);
  // Pressing moves the centre down 3 pixels and takes 2 off the radius, while the shadow and gloss
  // disappear. The image size stays the same, so the two states can be swapped in place. These
  // numbers do not follow kRoundButton and must be changed along with it.
  const vec2 m(64.0f, pressed ? 66.0f : 63.0f);
  const float r = pressed ? 56.0f : 58.0f;
  if (!pressed) c.Fill(Shape::Circle(m + vec2(0, 3), r), Paint::Solid(Color(0, 0, 0.05f, 0.35f)));
  c.Fill(Shape::Circle(m, r), Paint::Solid(WithAlpha(kInk, 0.9f)));
  c.Fill(Shape::Circle(m, r - 3.0f), Paint::Linear(m - vec2(0, r), Lighten(rim, 0.35f), m + vec2(0, r), Scale(rim, 0.6f)));
  // With r at 58 the discs have radii 58, 55 and 49, leaving 3 pixels of ink and a 6 pixel
  // coloured ring.
  const float inner = r - 9.0f;
  c.Fill(Shape::Circle(m, inner), Paint::Linear(m - vec2(0, inner), Color(0.16f, 0.18f, 0.3f, pressed ? 0.9f : 0.78f), m + vec2(0, inner),
                                                 Color(0.05f, 0.05f, 0.12f, pressed ? 0.95f : 0.82f)));
  if (!pressed) c.Fill(Shape::Ellipse(m - vec2(0, inner * 0.55f), {inner * 0.7f, inner * 0.3f}), Paint::Solid(WithAlpha(kWhite, 0.12f)));
  return End();
}

Image UiArt::RectButton(const Color& color, bool pressed) {
  Canvas& c = Begin(kRectButtonW, kRectButtonH);
  const float sink = pressed ? 4.0f : 0.0f;
  // The top edge sinks 4 pixels but the bottom only 2, so the button goes from 6..84 to 10..86 and
  // looks slightly squashed.
  const vec2 lo(6.0f, 6.0f + sink), hi(250.0f, 84.0f + sink * 0.5f);
  // The button's thickness: a darker slab reaching y 90, which shows 3 pixels below the ink rim's
  // lower edge at 87. A pressed button has none.
  if (!pressed) c.Fill(Shape::RoundRect(lo + vec2(0, 6), hi + vec2(0, 6), 24.0f), Paint::Solid(Scale(ShadowOf(color), 0.5f)));
  // Painted before the face, which covers all of it but the 3 pixels grown outwards.
  c.Fill(Shape::RoundRect(lo, hi, 24.0f).Grown(3.0f), Paint::Solid(kInk));
  const Color top = pressed ? Scale(color, 0.85f) : Lighten(color, 0.3f), bottom = pressed ? Scale(color, 0.6f) : Scale(color, 0.85f);
  c.Fill(Shape::RoundRect(lo, hi, 24.0f), Paint::Linear({0, lo.y}, top, {0, hi.y}, bottom));
  // The gloss ends halfway down the face, at y 45 when not pressed, and its gradient fades out at
  // the same height.
  c.Fill(Shape::RoundRect(lo + vec2(10, 5), vec2(hi.x - 10, (lo.y + hi.y) * 0.5f), 16.0f),
         Paint::Linear({0, lo.y}, WithAlpha(kWhite, pressed ? 0.15f : 0.45f), {0, (lo.y + hi.y) * 0.5f}, WithAlpha(kWhite, 0.05f)));
  c.Fill(Shape::RoundRect(lo, hi, 24.0f).Hollow(2.0f).Grown(-3.0f), Paint::Solid(WithAlpha(Lighten(color, 0.6f), 0.6f)));
  return End();
}

Image UiArt::JoystickBase() {
  Canvas& c = Begin(kJoystickBase, kJoystickBase);
  const vec2 m(112.0f, 112.0f);
  c.Fill(Shape::Circle(m, 106.0f), Paint::Radial(m, 106.0f, Color(0.05f, 0.06f, 0.14f, 0.25f), Color(0.08f, 0.1f, 0.2f, 0.55f)));
  c.Fill(Shape::Circle(m, 104.0f).Hollow(5.0f), Paint::Solid(WithAlpha(kWhite, 0.55f)));
  c.Fill(Shape::Circle(m, 70.0f).Hollow(2.0f), Paint::Solid(WithAlpha(kWhite, 0.2f)));
  for (float side : {-1.0f, 1.0f}) {  // the stick moves left and right
    // Multiplying the x offsets by `side` mirrors one arrow into two: the tips lie at x 20 and
    // 204, their bases 20 pixels nearer the centre at 40 and 184.
    const vec2 tip = m + vec2(side * 92.0f, 0.0f);
    c.Fill(Shape::Polygon({tip, tip + vec2(-side * 20.0f, -16.0f), tip + vec2(-side * 20.0f, 16.0f)}), Paint::Solid(WithAlpha(kWhite, 0.7f)));
  }
  return End();
}

Image UiArt::JoystickKnob() {
  Canvas& c = Begin(kJoystickKnob, kJoystickKnob);
  const vec2 m(56.0f, 56.0f);
  c.Fill(Shape::Circle(m + vec2(0, 4), 48.0f), Paint::Solid(Color(0, 0, 0.05f, 0.35f)));
  c.Fill(Shape::Circle(m, 48.0f), Paint::Solid(kInk));
  // The gradient starts up and to the left of the centre, which makes the flat disc look like a
  // ball. The far edge is about 63 pixels from that point, so radius 60 lets the dark colour be
  // reached just there.
  c.Fill(Shape::Circle(m, 45.0f), Paint::Radial(m - vec2(12, 14), 60.0f, Hex("#ffffff"), Hex("#8a96c0")));
  c.Fill(Shape::Circle(m, 30.0f).Hollow(2.5f), Paint::Solid(WithAlpha(Hex("#5a6490"), 0.6f)));
  c.Fill(Shape::Ellipse(m - vec2(10, 22), {20.0f, 9.0f}, -0.3f), Paint::Solid(WithAlpha(kWhite, 0.7f)));
  return End();
}

Image UiArt::BarFrame() {
  Canvas& c = Begin(kBarW, kBarH);
  const vec2 lo(3.0f, 3.0f), hi(kBarW - 3.0f, kBarH - 3.0f);
  c.Fill(Shape::RoundRect(lo, hi, 14.0f), Paint::Solid(kInk));
  c.Fill(Shape::RoundRect(lo + vec2(3), hi - vec2(3), 12.0f), Paint::Linear({0, lo.y}, Hex("#f2f4ff"), {0, hi.y}, Hex("#7a82a4")));
  // The dark slot has the size and the corner radius of 8 that BarFill paints, and both images
  // pivot at their centre, so a full bar placed on the frame covers the slot exactly.
  const vec2 slo(kBarInset, kBarInset), shi(kBarW - kBarInset, kBarH - kBarInset);
  c.Fill(Shape::RoundRect(slo - vec2(2), shi + vec2(2), 10.0f), Paint::Solid(kInk));
  c.Fill(Shape::RoundRect(slo, shi, 8.0f), Paint::Linear({0, slo.y}, Hex("#10101c"), {0, shi.y}, Hex("#2a2a40")));
  return End();
}

Image UiArt::BarFill(const Color& top, const Color& bottom) {
  // Has to stay equal to the slot in BarFrame; both derive it from kBarInset, which must be less
  // than half of either side.
  const int w = kBarW - 2 * kBarInset, h = kBarH - 2 * kBarInset;
  Canvas& c = Begin(w, h);
  c.Fill(Shape::RoundRect({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, 8.0f), Paint::Linear({0, 0}, top, {0, static_cast<float>(h)}, bottom));
  c.Fill(Shape::RoundRect({6, 3}, {static_cast<float>(w) - 6.0f, static_cast<float>(h) * 0.42f}, 5.0f),
         Paint::Linear({0, 3}, WithAlpha(kWhite, 0.55f), {0, static_cast<float>(h) * 0.42f}, WithAlpha(kWhite, 0.1f)));
  return End();
}

Image UiArt::Panel() {
  Canvas& c = Begin(kPanel, kPanel);
  const vec2 lo(6.0f, 6.0f), hi(250.0f, 250.0f);
  CardBase(c, lo, hi, 30.0f, Hex("#ffe28a"), Hex("#c07a1e"));
  // Inset 10 pixels where CardBase's ink took 3, which leaves a gold border 7 pixels wide.
  c.Fill(Shape::RoundRect(lo + vec2(10), hi - vec2(10), 21.0f), Paint::Linear({0, lo.y}, Hex("#2a3672"), {0, hi.y}, Hex("#141a3c")));
  c.Fill(Shape::RoundRect(lo + vec2(14), hi - vec2(14), 18.0f).Hollow(1.5f), Paint::Solid(WithAlpha(Hex("#8aa0ff"), 0.35f)));
  return End();
}

// Slice 0 begins at the top and runs clockwise, so a border, not a slice's middle, is at the top
// of the unturned wheel. With 8 segments slice 0 covers 0 to 45 degrees and its middle is at 22.5.
Image UiArt::PrizeWheel(int segments, const Color& a, const Color& b) {
  Canvas& c = Begin(kWheel, kWheel);
  const vec2 m(kWheel * 0.5f, kWheel * 0.5f);
  // The 8 pixels outside the wheel leave room for its shadow, which is shifted down by 6; the 26
  // inside are the rim that carries the lights.
  const float r = kWheel * 0.5f - 8.0f, face = r - 26.0f;
  // Clockwise from the top on screen: in drawing space (y down) the top is -y.
  auto at = [&](float turn, float radius) { return m + vec2(std::sin(turn), -std::cos(turn)) * radius; };
  c.Fill(Shape::Circle(m + vec2(0, 6), r), Paint::Solid(Color(0, 0, 0.05f, 0.4f)));
  c.Fill(Shape::Circle(m, r), Paint::Solid(kInk));
  c.Fill(Shape::Circle(m, r - 4.0f), Paint::Linear(m - vec2(0, r), Hex("#fff0a0"), m + vec2(0, r), Hex("#b8741a")));
  // A count of zero or less is drawn as one slice, which also keeps the division below from
  // dividing by zero.
  const int n = segments > 0 ? segments : 1;
  const float slice = 2.0f * kPi / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    std::vector<vec2> wedge{m};
    // The arc is 12 straight chords, 5 degrees each with 6 segments. The last point of one slice
    // has the same angle as the first of the next, so no gap opens between them.
    for (int k = 0; k <= 12; ++k) wedge.push_back(at(slice * (static_cast<float>(i) + static_cast<float>(k) / 12.0f), face));
    // Colours alternate all the way round only for an even count; with 5, slices 4 and 0 are
    // neighbours and both take `a`.
    const Color& base = (i % 2 == 0) ? a : b;
    c.Fill(Shape::Polygon(std::move(wedge)), Paint::Radial(m, face, Lighten(base, 0.35f), Scale(base, 0.8f)));
  }
  // A second loop, because a wedge painted after its divider would cover half of the line's width.
  for (int i = 0; i < n; ++i) c.Fill(Shape::Line(m, at(slice * static_cast<float>(i), face), 5.0f), Paint::Solid(Hex("#fff4c8")));
  c.Fill(Shape::Circle(m, face).Hollow(5.0f), Paint::Solid(kInk));
  for (int i = 0; i < 2 * n; ++i) {  // the rim's lights, two per slice
    // Half-slice steps put even lights on the borders and odd ones in the middle of a slice; 13 is
    // half the rim's 26 pixels, so they run along its centre.
    const vec2 p = at(slice * 0.5f * static_cast<float>(i), r - 13.0f);
    c.Glow(Shape::Circle(p, 5.0f), WithAlpha(Hex("#fff6c0"), 0.7f), 8.0f);
    c.Fill(Shape::Circle(p, 6.0f), Paint::Radial(p - vec2(2, 2), 7.0f, kWhite, Hex("#ffd040")));
  }
  // The hub also hides the point where all the wedges and dividers meet.
  c.Fill(Shape::Circle(m, 48.0f), Paint::Solid(kInk));
  c.Fill(Shape::Circle(m, 44.0f), Paint::Radial(m - vec2(12, 14), 60.0f, Hex("#fff4c0"), Hex("#c47a18")));
  c.Fill(Shape::Circle(m, 30.0f).Hollow(3.0f), Paint::Solid(WithAlpha(Hex("#7a4a10"), 0.6f)));
  return End();
}

Image UiArt::WheelPointer() {
  Canvas& c = Begin(kWheelPointer, kWheelPointer);
  // The tip has the largest y, so the pointer aims down.
  const vec2 tip(48.0f, 90.0f), left(14.0f, 14.0f), right(82.0f, 14.0f);
  c.Fill(Shape::Polygon({tip + vec2(0, 4), left + vec2(0, 4), right + vec2(0, 4)}), Paint::Solid(Color(0, 0, 0.05f, 0.4f)));
  c.Fill(Shape::Polygon({tip, left, right}).Grown(4.0f), Paint::Solid(kInk));
  c.Fill(Shape::Polygon({tip, left, right}), Paint::Linear({0, 14}, Hex("#fff0a0"), {0, 90}, Hex("#d0861e")));
  c.Fill(Shape::Circle({48.0f, 30.0f}, 12.0f), Paint::Radial({44.0f, 26.0f}, 14.0f, kWhite, Hex("#e83a3a")));
  return End();
}

Image UiArt::DayCard() {
  Canvas& c = Begin(kDayCell, kDayCell);
  const vec2 lo(6.0f, 6.0f), hi(186.0f, 186.0f);
  CardBase(c, lo, hi, 24.0f, Hex("#5a70d8"), Hex("#26307a"));
  c.Fill(Shape::RoundRect(lo + vec2(8, 6), vec2(hi.x - 8, 56.0f), 16.0f), Paint::Solid(WithAlpha(Hex("#0c1030"), 0.55f)));
  c.Fill(Shape::RoundRect(lo + vec2(3), hi - vec2(3), 21.0f).Hollow(2.0f), Paint::Solid(WithAlpha(Hex("#b8c8ff"), 0.5f)));
  return End();
}

Image UiArt::CheckBadge() {
  Canvas& c = Begin(kBadge, kBadge);
  const vec2 m(48.0f, 48.0f);
  c.Fill(Shape::Circle(m + vec2(0, 3), 40.0f), Paint::Solid(Color(0, 0, 0.05f, 0.4f)));
  c.Fill(Shape::Circle(m, 40.0f), Paint::Solid(kInk));
  c.Fill(Shape::Circle(m, 37.0f), Paint::Linear(m - vec2(0, 37), Hex("#8cf07a"), m + vec2(0, 37), Hex("#1e9a3a")));
  const vec2 p0(28.0f, 50.0f), p1(42.0f, 64.0f), p2(68.0f, 32.0f);
  // Both ink strokes come before the white ones; otherwise the second would cut across the first
  // white stroke at the corner p1. Widths 14 and 9 leave 2.5 pixels of ink on each side.
  c.Fill(Shape::Line(p0, p1, 14.0f), Paint::Solid(kInk));
  c.Fill(Shape::Line(p1, p2, 14.0f), Paint::Solid(kInk));
  c.Fill(Shape::Line(p0, p1, 9.0f), Paint::Solid(kWhite));
  c.Fill(Shape::Line(p1, p2, 9.0f), Paint::Solid(kWhite));
  return End();
}

Image UiArt::TapHint() {
  Canvas& c = Begin(200, 96);
  constexpr float kStroke = 15.0f, kRim = 7.0f;  // kRim: the ink around each stroke, doubled
  const float top = 18.0f, base = 74.0f;
  // The letters as strokes: T, A, P (its bowl a ring), and the exclamation's bar; its dot apart.
  std::vector<Shape> strokes = {
      Shape::Line({12, top}, {52, top}, kStroke),        Shape::Line({32, top}, {32, base}, kStroke),
      Shape::Line({60, base}, {79, top}, kStroke),       Shape::Line({79, top}, {98, base}, kStroke),
      Shape::Line({68, 56}, {90, 56}, kStroke * 0.8f),   Shape::Line({112, top}, {112, base}, kStroke),
      Shape::RoundRect({112, top - kStroke * 0.5f}, {146, 54}, 18.0f).Hollow(kStroke),
      Shape::Capsule({170, top - 2.0f}, {170, 56}, 9.0f, 5.5f), Shape::Circle({170, 71}, 7.5f)};
  // Every rim is laid before any gold, so no rim crosses a stroke it touches, as where the legs of
  // the A meet. Each is 7 * 0.55 = 3.85 pixels wide.
  for (const Shape& s : strokes) c.Fill(s.Grown(kRim * 0.55f), Paint::Solid(kInk));
  // The gradient is set in canvas coordinates, from y 10 to 82, so overlapping strokes have the
  // same colour at the same height and their joins do not show.
  const Paint gold = Paint::Linear({0, top - 8.0f}, Hex("#fff6b0"), {0, base + 8.0f}, Hex("#ff9a1e"));
  for (const Shape& s : strokes) c.Fill(s, gold);
  return End();
}

Image UiArt::CurrencyPill() {
  Canvas& c = Begin(kPillW, kPillH);
  const vec2 lo(4.0f, 6.0f), hi(kPillW - 4.0f, kPillH - 6.0f);
  // Half the height as the radius turns both ends into half circles.
  const float round = (hi.y - lo.y) * 0.5f;
  c.Fill(Shape::RoundRect(lo, hi, round), Paint::Solid(kInk));
  c.Fill(Shape::RoundRect(lo + vec2(3), hi - vec2(3), round - 3.0f), Paint::Linear({0, lo.y}, Hex("#1c2450"), {0, hi.y}, Hex("#0a0e24")));
  c.Fill(Shape::RoundRect(lo + vec2(3), hi - vec2(3), round - 3.0f).Hollow(1.5f), Paint::Solid(WithAlpha(Hex("#8aa0ff"), 0.45f)));
  return End();
}

Image UiArt::Portrait(const FigureLook& look, const Pose& pose) {
  Canvas& c = Begin(kPortrait, kPortrait);
  const float s = static_cast<float>(kPortrait);
  // The fighter from the chest up, as if the camera leaned in.
  FigureOptions o;
  o.pixelsPerUnit = 250.0f;
  o.aura = true;
  // The figure's origin goes 1.72 * 250 = 430 pixels below a point 36% down the picture, which
  // puts the lower body outside the image. The offset grows with pixelsPerUnit, so a new zoom
  // keeps that point in place.
  FigurePainter::Paint(c, {s * 0.42f, s * 0.36f + 1.72f * o.pixelsPerUnit}, look, pose, o);
  // The rays, ground and frame below are given in plain pixels, so the view used for the figure
  // has to be undone first.
  c.ResetView();
  // Behind it, rays of its aura colour on a dark ground.
  const vec2 m(s * 0.5f, s * 0.4f);
  for (int i = 0; i < 16; ++i) {
    // The rays stand 22.5 degrees apart and are 0.16 radians, about 9 degrees, wide. Their length
    // `s` passes the farthest corner, which is about 0.78 * s from `m`.
    const float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
    c.Fill(Shape::Polygon({m, m + vec2(std::cos(a - 0.08f), std::sin(a - 0.08f)) * s, m + vec2(std::cos(a + 0.08f), std::sin(a + 0.08f)) * s}),
           Paint::Solid(WithAlpha(Lighten(look.aura, 0.5f), 0.2f)), Blend::Behind);
  }
  // Painting behind reverses the order: what comes later lies deeper, so the opaque ground must
  // follow the rays or it would hide them.
  c.FillAll(Paint::Radial(m, s * 0.75f, Mix(look.aura, Hex("#ffffff"), 0.2f), Mix(look.aura, Hex("#100a20"), 0.8f)), Blend::Behind);
  const Shape frame = Shape::RoundRect({4, 4}, {s - 4.0f, s - 4.0f}, 22.0f);
  // Trims the picture to the rounded frame. It must precede the borders, since the ink line lies
  // partly outside the frame and would be cut away.
  c.KeepInside(frame);
  c.Fill(frame.Hollow(6.0f), Paint::Linear({0, 0}, Hex("#fff0b0"), {0, s}, Hex("#c4841e")));
  c.Fill(frame.Grown(3.0f).Hollow(2.0f), Paint::Solid(kInk));
  return End();
}

}  // namespace tempest::game::art
