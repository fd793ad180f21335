#include "game/art/figure_painter.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/art/skeleton.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using glm::vec2;

constexpr float kDeg = 3.14159265f / 180.0f;
// Light from above and a little in front: faces stay lit, shadows fall low and behind.
constexpr vec2 kLight{0.35f, 1.0f};
const Color kInk = Hex("#1b1320");
constexpr float kBelt = 0.12f;  // belt height above the hip joints

vec2 Perp(vec2 d) { return {-d.y, d.x}; }  // a quarter turn counter-clockwise
vec2 Unit(vec2 d) {
  const float l = glm::length(d);
  return l > 1e-6f ? d / l : vec2(0.0f, -1.0f);
}

struct Part {
  Shape shape;
  Paint paint;
};

// Everything one figure needs while it is painted: the look in its two depths (near limbs in
// full colour, far limbs a step darker) and the solved skeleton.
class Figure {
 public:
  Figure(Canvas& c, const FigureLook& look, const Pose& pose)
      : c_(c), look_(look), pose_(pose), body_(Proportions::Of(look.build)), s_(Solve(pose, body_)) {
    ink_ = 1.9f / c.unitPx();  // outline width: about two pixels at any scale
  }

  void PaintAll() {
    if (look_.cape) CapeBack();
    if (look_.headwear == Headwear::Hood) HoodBack();
    else if (look_.hairStyle == HairStyle::Long) LongHairBack();
    else if (look_.hairStyle == HairStyle::Braid) BraidBack();
    if (!pose_.farArmInFront) Arm(s_.farArm, pose_.farHand, true);
    Leg(s_.farLeg, true);
    Torso();
    Leg(s_.nearLeg, false);
    BeltKnot();
    Head();
    if (pose_.farArmInFront) Arm(s_.farArm, pose_.farHand, true);
    Arm(s_.nearArm, pose_.nearHand, false);
  }

 private:
  Paint Cel(Color base, bool far, float highlight = 0.0f) const {
    if (far) base = Scale(Mix(base, ShadowOf(base), 0.3f), 0.86f);
    Paint p = Paint::Cel(base, ShadowOf(base, far ? 1.2f : 1.0f),
                         highlight > 0.0f ? WithAlpha(HighlightOf(base), highlight) : Color(0.0f), kLight);
    return p;
  }

  // Outlines of the whole group first, then the fills: joints inside a limb show no seams,
  // while the group still gets a line where it passes over what is behind it.
  void Group(const std::vector<Part>& parts) {
    // Only the band the fills will not cover is inked, from a pixel inside the edge outward.
    const float px = 1.0f / c_.unitPx();
    for (const Part& p : parts) c_.Fill(p.shape.Grown((ink_ - px) * 0.5f).Hollow(ink_ + px), Paint::Solid(kInk));
    for (const Part& p : parts) c_.Fill(p.shape, p.paint);
  }
  // A line drawn only inside `clip` (grown to reach over the clip's own outline).
  void InkLine(vec2 a, vec2 b, float width, const Shape& clip) {
    c_.FillClipped(Shape::Line(a, b, width), clip.Grown(ink_ * 0.5f), Paint::Solid(kInk));
  }
  void InkLine(vec2 a, vec2 b, float width) { c_.Fill(Shape::Line(a, b, width), Paint::Solid(kInk), Blend::Atop); }

  // ---- limbs -------------------------------------------------------------------------------

  void Arm(const Limb& l, HandShape hand, bool far) {
    const Proportions& b = body_;
    const vec2 ud = Unit(l.mid - l.root), fd = Unit(l.end - l.mid);
    const Shape upper = Shape::Capsule(l.root, l.mid, b.upperArmTop, b.upperArmBottom);
    std::vector<Part> parts;
    parts.push_back({upper, Cel(look_.skin, far)});
    parts.push_back({Shape::Capsule(l.mid, l.end, b.forearmTop, b.forearmBottom), Cel(look_.skin, far)});
    // Where the sleeve ends: above the elbow, down at the wristband, or no sleeve at all.
    const float cuffAlong = b.forearm * 0.68f;
    switch (look_.sleeves) {
      case Sleeves::Long:
        parts.push_back({Shape::Capsule(l.root - ud * 0.02f, l.mid, b.upperArmTop * 1.3f, b.upperArmBottom * 1.3f),
                         Cel(look_.top, far)});
        parts.push_back({Shape::Capsule(l.mid, l.mid + fd * cuffAlong, b.forearmTop * 1.3f, b.forearmBottom * 1.45f),
                         Cel(look_.top, far)});
        break;
      case Sleeves::Short:
        parts.push_back({Shape::Capsule(l.root - ud * 0.02f, l.root + ud * (b.upperArm * 0.42f), b.upperArmTop * 1.32f,
                                        b.upperArmTop * 1.16f),
                         Cel(look_.top, far)});
        break;
      case Sleeves::None: break;
    }
    const Shape band = Shape::Capsule(l.mid + fd * cuffAlong, l.end - fd * 0.01f, b.forearmBottom * 1.22f,
                                      b.forearmBottom * 1.25f);
    parts.push_back({band, Cel(look_.wristbands, far)});
    const Shape plate = Shape::Ellipse(l.root + ud * 0.03f, {b.upperArmTop * 1.55f, b.upperArmTop * 1.95f},
                                       std::atan2(ud.y, ud.x) + 90.0f * kDeg);
    if (look_.pauldrons) parts.push_back({plate, Cel(*look_.pauldrons, far, 0.7f)});
    Hand(l, fd, hand, far, parts);
    Group(parts);
    if (look_.sleeves == Sleeves::Short) {
      const vec2 hem = l.root + ud * (b.upperArm * 0.42f + b.upperArmTop * 0.9f);
      InkLine(hem - Perp(ud) * b.upperArmTop * 1.3f, hem + Perp(ud) * b.upperArmTop * 1.3f, ink_ * 0.7f, upper);
    }
    if (look_.pauldrons) {  // the plate's lower rim
      const vec2 rim = l.root + ud * (b.upperArmTop * 1.2f);
      InkLine(rim - Perp(ud) * b.upperArmTop * 1.4f, rim + Perp(ud) * b.upperArmTop * 1.4f, ink_ * 0.6f, plate);
    }
    const vec2 edge = l.mid + fd * (cuffAlong - b.forearmBottom * 1.1f);
    InkLine(edge - Perp(fd) * b.forearmBottom * 1.5f, edge + Perp(fd) * b.forearmBottom * 1.5f, ink_ * 0.7f, band);
    if (hand == HandShape::Fist) {
      // A knuckle crease reads as a clenched fist even at sprite size.
      const vec2 c = l.end + fd * (b.hand * 0.8f);
      const vec2 side = Perp(fd);
      InkLine(c + fd * (b.hand * 0.35f) + side * b.hand, c + fd * (b.hand * 0.35f) - side * b.hand, ink_ * 0.55f,
              Shape::Ellipse(c, {b.hand, b.hand * 0.9f}, std::atan2(fd.y, fd.x)));
    }
  }

  void Hand(const Limb& l, vec2 fd, HandShape hand, bool far, std::vector<Part>& parts) const {
    const float h = body_.hand;
    const Paint skin = Cel(look_.skin, far);
    const float ang = std::atan2(fd.y, fd.x);
    switch (hand) {
      case HandShape::Fist:
        parts.push_back({Shape::Ellipse(l.end + fd * (h * 0.8f), {h * 1.0f, h * 0.9f}, ang), skin});
        break;
      case HandShape::Open:
        parts.push_back({Shape::Ellipse(l.end + fd * (h * 0.95f), {h * 1.15f, h * 0.62f}, ang), skin});
        break;
      case HandShape::Palm: {
        // Palm toward the front, fingers raised: the pushing hand of a beam.
        const vec2 up = Perp(fd);
        const vec2 c = l.end + fd * (h * 0.45f) + up * (h * 0.2f);
        parts.push_back({Shape::Ellipse(c, {h * 0.62f, h * 0.95f}, ang), skin});
        parts.push_back({Shape::Capsule(c + up * (h * 0.3f), c + up * (h * 1.25f) + fd * (h * 0.1f), h * 0.48f, h * 0.34f),
                         skin});
        parts.push_back({Shape::Capsule(c - up * (h * 0.2f), c - up * (h * 0.2f) + fd * (h * 0.55f) - up * (h * 0.55f),
                                        h * 0.26f, h * 0.2f),
                         skin});
        break;
      }
    }
  }

  void Leg(const Limb& l, bool far) {
    const Proportions& b = body_;
    const vec2 sd = Unit(l.end - l.mid), fdir = Unit(l.tip - l.end);
    const vec2 cuff = l.mid + sd * (b.shin * 0.44f);
    std::vector<Part> parts;
    // Baggy gi trousers gathered into boots.
    const Shape shin = Shape::Capsule(l.mid, cuff, b.shinTop * 1.22f, b.shinTop * 1.4f);
    const Shape foot = Shape::Capsule(l.end + fdir * 0.01f, l.tip, b.shinBottom * 1.2f, b.shinBottom * 0.9f);
    parts.push_back({Shape::Capsule(l.root, l.mid, b.thighTop * 1.22f, b.thighBottom * 1.25f), Cel(look_.trousers, far)});
    parts.push_back({Shape::Capsule(cuff + sd * 0.05f, l.end, b.shinTop * 1.06f, b.shinBottom * 1.14f), Cel(look_.boots, far)});
    parts.push_back({shin, Cel(look_.trousers, far)});
    parts.push_back({foot, Cel(look_.boots, far, 0.45f)});
    Group(parts);
    // The trousers' cuff over the boot, and a darker sole.
    const vec2 side = Perp(sd);
    const vec2 hem = cuff + sd * (b.shinTop * 1.3f);
    InkLine(hem - side * (b.shinTop * 1.6f), hem + side * (b.shinTop * 1.6f), ink_ * 0.8f, shin);
    const vec2 down = -Perp(fdir);
    c_.FillClipped(Shape::Capsule(l.end + down * b.shinBottom - fdir * 0.05f, l.tip + down * (b.shinBottom * 0.8f),
                                  b.shinBottom * 0.4f, b.shinBottom * 0.35f),
                   foot, Paint::Solid(Scale(ShadowOf(look_.boots), 0.55f)));
  }

  // ---- body --------------------------------------------------------------------------------

  vec2 T(float along, float up) const { return s_.pelvis + s_.forward * along + s_.up * up; }  // torso frame

  void Torso() {
    const Proportions& b = body_;
    const Shape torso = Shape::Capsule(s_.pelvis, s_.chest, b.pelvisRadius, b.chestRadius);
    std::vector<Part> parts;
    parts.push_back({Shape::Capsule(s_.neckBase - s_.up * 0.06f, s_.neckTop + s_.headUp * 0.03f, b.neckRadius * 1.05f,
                                    b.neckRadius),
                     Cel(look_.skin, false)});
    parts.push_back({torso, Cel(look_.top, false)});
    Group(parts);
    const float sp = b.spine;
    const float front = b.chestRadius;
    // Trousers below the belt.
    c_.FillClipped(Shape::Polygon({T(-0.5f, kBelt), T(0.5f, kBelt), T(0.5f, -0.5f), T(-0.5f, -0.5f)}), torso,
                   Cel(look_.trousers, false));
    // The gi's V-neck shows the undershirt; the lapels are drawn over its edges.
    const vec2 collarBack = T(front * 0.05f, sp + 0.02f), collarFront = T(front * 1.1f, sp - 0.06f);
    const vec2 vBottom = T(front * 0.6f, sp * 0.6f);
    c_.FillClipped(Shape::Polygon({collarBack, collarFront, vBottom}), torso, Cel(look_.undershirt, false));
    InkLine(collarBack, vBottom, ink_ * 0.8f, torso);
    InkLine(collarFront, vBottom, ink_ * 0.8f, torso);
    // A fold down the back hints at the cloth.
    InkLine(T(-front * 0.55f, sp * 0.42f), T(-front * 0.2f, sp * 0.26f), ink_ * 0.5f, torso);
    // The belt wraps the waist.
    const float w = 0.038f;
    c_.FillClipped(Shape::Capsule(T(-0.5f, kBelt), T(0.5f, kBelt), w, w), torso, Cel(look_.belt, false, 0.4f));
    InkLine(T(-0.5f, kBelt + w), T(0.5f, kBelt + w), ink_ * 0.7f, torso);
    InkLine(T(-0.5f, kBelt - w), T(0.5f, kBelt - w), ink_ * 0.7f, torso);
  }

  void BeltKnot() {
    const vec2 knot = T(body_.pelvisRadius * 0.85f, kBelt);
    const vec2 down = -s_.up;
    std::vector<Part> parts;
    const Paint belt = Cel(look_.belt, false, 0.3f);
    parts.push_back({Shape::Capsule(knot, knot + down * 0.15f + s_.forward * 0.035f, 0.022f, 0.018f), belt});
    parts.push_back({Shape::Capsule(knot, knot + down * 0.12f - s_.forward * 0.02f, 0.02f, 0.016f), belt});
    parts.push_back({Shape::Ellipse(knot, {0.034f, 0.03f}), belt});
    Group(parts);
  }

  // ---- head --------------------------------------------------------------------------------

  vec2 H(float fwd, float up) const {  // head frame
    const vec2 f(s_.headUp.y, -s_.headUp.x);
    return s_.head + f * fwd + s_.headUp * up;
  }
  float HeadAngle() const { return std::atan2(s_.headUp.y, s_.headUp.x) - 90.0f * kDeg; }

  void Head() {
    const float r = body_.headRadius;
    std::vector<Part> parts;
    parts.push_back({Shape::Circle(s_.head, r), Cel(look_.skin, false)});
    parts.push_back({Shape::Capsule(H(r * 0.15f, -r * 0.3f), H(r * 0.55f, -r * 0.9f), r * 0.62f, r * 0.27f), Cel(look_.skin, false)});
    Group(parts);
    if (look_.beard) Beard();
    PaintFace();
    if (look_.mask) Mask();
    switch (look_.headwear) {
      case Headwear::Hood: Hood(); return;  // hides the hair and the ears
      case Headwear::Helm: Helm(); return;
      case Headwear::Headband: Hair(); Headband(); break;
      case Headwear::None: Hair(); break;
    }
    Ear();
  }

  void Ear() {
    const float r = body_.headRadius;
    const vec2 e = H(-r * 0.2f, -r * 0.12f);
    const Shape ear = Shape::Ellipse(e, {r * 0.2f, r * 0.28f}, HeadAngle());
    c_.Fill(ear.Grown(ink_ * 0.8f), Paint::Solid(kInk));
    c_.Fill(ear, Cel(look_.skin, false));
    InkLine(e + s_.headUp * (r * 0.1f), e - s_.headUp * (r * 0.08f) + H(0.01f, 0.0f) - s_.head, ink_ * 0.5f);
  }

  void PaintFace() {
    const float r = body_.headRadius;
    const float ang = HeadAngle();
    const vec2 e = H(r * 0.58f, -r * 0.08f);  // eye centre
    const vec2 f = H(1.0f, 0.0f) - s_.head;    // head forward
    const vec2 u = s_.headUp;
    const art::Face face = pose_.face;
    if (face == art::Face::Closed || face == art::Face::Hurt) {
      if (face == art::Face::Closed) {
        InkLine(e - f * (r * 0.2f) + u * (r * 0.02f), e + f * (r * 0.22f) - u * (r * 0.03f), ink_ * 1.1f);
      } else {  // squeezed shut: a sideways chevron
        InkLine(e - f * (r * 0.2f) + u * (r * 0.1f), e + f * (r * 0.16f), ink_ * 1.0f);
        InkLine(e - f * (r * 0.2f) - u * (r * 0.1f), e + f * (r * 0.16f), ink_ * 1.0f);
      }
    } else {
      const Shape white = Shape::Ellipse(e, {r * 0.27f, r * 0.24f}, ang);
      c_.Fill(white, Paint::Solid(Hex("#fbf8f2")), Blend::Atop);
      const vec2 iris = e + f * (r * 0.07f);
      c_.Fill(Shape::Ellipse(iris, {r * 0.15f, r * 0.21f}, ang),
              Paint::Linear(iris + u * (r * 0.2f), Scale(look_.eyes, 0.55f), iris - u * (r * 0.2f), Lighten(look_.eyes, 0.25f)),
              Blend::Atop);
      c_.Fill(Shape::Ellipse(iris, {r * 0.06f, r * 0.1f}, ang), Paint::Solid(Hex("#0e0a14")), Blend::Atop);
      c_.Fill(Shape::Circle(iris + u * (r * 0.07f) - f * (r * 0.04f), r * 0.05f), Paint::Solid(Hex("#ffffff")), Blend::Atop);
      // A heavy upper lid slanting down to the front: the determined fighter's look.
      InkLine(e - f * (r * 0.25f) + u * (r * 0.16f), e + f * (r * 0.24f) + u * (r * 0.06f), ink_ * 1.3f);
      InkLine(e - f * (r * 0.12f) - u * (r * 0.2f), e + f * (r * 0.16f) - u * (r * 0.2f), ink_ * 0.5f);
    }
    // Brows: fierce (low at the front) unless hurt (raised at the front).
    const float tilt = face == art::Face::Hurt ? 0.12f : face == art::Face::Closed ? 0.0f : -0.12f;
    c_.Fill(Shape::Capsule(e - f * (r * 0.28f) + u * (r * 0.36f), e + f * (r * 0.26f) + u * (r * (0.3f + tilt)),
                           r * 0.075f, r * 0.05f),
            Paint::Solid(Mix(kInk, look_.hair, 0.35f)), Blend::Atop);
    // Nose tip and mouth.
    InkLine(H(r * 0.9f, -r * 0.32f), H(r * 0.98f, -r * 0.42f), ink_ * 0.6f);
    const vec2 m = H(r * 0.62f, -r * 0.72f);
    if (face == art::Face::Shout || face == art::Face::Hurt) {
      const Shape mouth = Shape::Ellipse(m, {r * 0.16f, face == art::Face::Shout ? r * 0.14f : r * 0.08f}, ang);
      c_.Fill(mouth.Grown(ink_ * 0.5f), Paint::Solid(kInk), Blend::Atop);
      c_.Fill(mouth, Paint::Solid(Hex("#6a1822")), Blend::Atop);
      c_.Fill(Shape::Capsule(m + u * (r * 0.05f) - f * (r * 0.12f), m + u * (r * 0.05f) + f * (r * 0.12f), r * 0.04f, r * 0.04f),
              Paint::Solid(Hex("#f6f2ea")), Blend::Atop);
    } else {
      InkLine(m - f * (r * 0.14f) + u * (r * 0.01f), m + f * (r * 0.1f) + u * (r * 0.03f), ink_ * 0.65f);
    }
  }

  // A tuft of hair: a cone from inside the skull at angle `deg` (0 = the face's front, 90 =
  // the crown), reaching `len` beyond the scalp and swept back by the pose's sway.
  Shape Tuft(float deg, float len, float width) const {
    const float r = body_.headRadius;
    const float a = deg * kDeg, tip = (deg + 12.0f + pose_.hairSway) * kDeg;
    return Shape::Capsule(H(std::cos(a) * r * 0.55f, std::sin(a) * r * 0.55f),
                          H(std::cos(tip) * (r + len), std::sin(tip) * (r + len)), r * width, 0.006f);
  }

  // The cap of hair (or cloth) over the crown and the back of the head; it stays clear of the face.
  Shape Cap(float scale) const {
    const float r = body_.headRadius;
    return Shape::Circle(H(-r * 0.45f, r * 0.4f), r * 0.88f * scale);
  }

  Shape Bang(vec2 baseA, vec2 baseB, vec2 tip) const {
    return Shape::Polygon({H(baseA.x, baseA.y), H(baseB.x, baseB.y), H(tip.x, tip.y)});
  }

  void Hair() {
    const float r = body_.headRadius;
    const Paint hair = Cel(look_.hair, false, 0.75f);
    std::vector<Part> parts;
    switch (look_.hairStyle) {
      case HairStyle::Short:
      case HairStyle::Braid: {
        // Cropped close; a braid hangs from its back.
        parts.push_back({Cap(0.95f), hair});
        const float tufts[][3] = {{75, 0.04f, 0.22f}, {105, 0.06f, 0.24f}, {135, 0.06f, 0.24f}, {165, 0.05f, 0.22f}, {195, 0.03f, 0.2f}};
        for (const auto& t : tufts) parts.push_back({Tuft(t[0], t[1], t[2]), hair});
        parts.push_back({Bang({r * 0.3f, r * 0.9f}, {r * 0.85f, r * 0.55f}, {r * 0.85f, r * 0.3f}), hair});
        break;
      }
      case HairStyle::Long: {
        parts.push_back({Cap(1.06f), hair});
        parts.push_back({Tuft(220.0f, 0.02f, 0.45f), hair});
        parts.push_back({Bang({r * 0.1f, r * 1.0f}, {r * 0.85f, r * 0.6f}, {r * 0.98f, r * 0.14f}), hair});
        parts.push_back({Bang({-r * 0.2f, r * 1.0f}, {r * 0.45f, r * 0.85f}, {r * 0.38f, r * 0.22f}), hair});
        // A lock in front of the ear.
        parts.push_back({Shape::Capsule(H(r * 0.05f, r * 0.3f), H(r * 0.15f, -r * 1.05f), r * 0.2f, r * 0.07f), hair});
        break;
      }
      case HairStyle::Topknot: {
        // Close-shorn sides, the length tied up in a knot on the crown.
        parts.push_back({Cap(0.86f), hair});
        parts.push_back({Shape::Circle(H(-r * 0.3f, r * 1.12f), r * 0.34f), hair});
        Group(parts);
        Group({{Shape::Capsule(H(-r * 0.42f, r * 0.86f), H(-r * 0.1f, r * 0.9f), r * 0.11f, r * 0.11f),
                Cel(look_.wristbands, false, 0.4f)}});
        return;
      }
      case HairStyle::Shaved:
        // A bare scalp: only its shine.
        c_.Fill(Shape::Ellipse(H(-r * 0.15f, r * 0.62f), {r * 0.38f, r * 0.16f}, HeadAngle() + 0.25f),
                Paint::Solid(WithAlpha(HighlightOf(look_.skin), 0.45f)), Blend::Atop);
        return;
    }
    Group(parts);
  }

  // Straight down from the body, swung back by the pose's sway (`extra` degrees more): the
  // direction cloth and hair hang, and the quarter turn from it toward the back.
  std::pair<vec2, vec2> Hang(vec2 bodyDown, float extra) const {
    const vec2 down = Unit(Unit(bodyDown) + vec2(0.0f, -1.0f));
    const float sway = (12.0f + extra + pose_.hairSway) * kDeg;
    const vec2 d = Unit(down * std::cos(sway) - vec2(-down.y, down.x) * std::sin(sway));
    return {d, vec2(d.y, -d.x)};
  }

  void LongHairBack() {
    const float r = body_.headRadius;
    const auto [d, back] = Hang(-s_.headUp, 0.0f);
    const vec2 top = H(-r * 0.3f, r * 0.7f);
    auto at = [&](float b, float dn) { return top + back * b + d * dn; };
    const Shape flow = Shape::Polygon({H(r * 0.2f, r * 0.8f), H(-r * 0.9f, r * 0.45f), at(0.2f, 0.2f), at(0.22f, 0.5f),
                                       at(0.12f, 0.42f), at(0.1f, 0.62f), at(0.0f, 0.45f), at(-0.06f, 0.55f),
                                       at(-0.08f, 0.3f), H(-r * 0.1f, -r * 0.6f)});
    Group({{flow, Cel(look_.hair, false, 0.6f)}});
  }

  // One plait from the back of the head, its links drawn from the tip up so each overlaps the
  // one below, tied off with a band of the wristbands' colour.
  void BraidBack() {
    const float r = body_.headRadius;
    const auto [d, back] = Hang(-s_.headUp, 10.0f);
    const vec2 root = H(-r * 0.75f, -r * 0.05f);
    constexpr int kLinks = 6;
    const float angle = std::atan2(d.y, d.x);
    const vec2 end = root + d * (r * 0.36f * kLinks) + back * (r * 0.35f);
    Group({{Shape::Capsule(end, end + d * (r * 0.5f) + back * (r * 0.12f), r * 0.16f, r * 0.04f), Cel(look_.hair, false, 0.6f)}});
    Group({{Shape::Capsule(end - d * (r * 0.06f), end + d * (r * 0.06f), r * 0.17f, r * 0.17f), Cel(look_.wristbands, false, 0.4f)}});
    for (int i = kLinks - 1; i >= 0; --i) {
      const float t = static_cast<float>(i) / kLinks;
      const vec2 c = root + d * (r * 0.36f * static_cast<float>(i)) + back * (r * 0.35f * t * t);
      Group({{Shape::Ellipse(c, {r * 0.26f, r * (0.27f - 0.1f * t)}, angle), Cel(look_.hair, false, 0.6f)}});
    }
  }

  // A cape hung from both shoulders, flaring behind the body and swept by the sway.
  void CapeBack() {
    const float sp = body_.spine, front = body_.chestRadius;
    const auto [d, back] = Hang(-s_.up, 4.0f);
    const vec2 top = T(-front * 0.6f, sp - 0.02f);
    auto at = [&](float b, float dn) { return top + back * b + d * dn; };
    const Shape cloth = Shape::Polygon({T(front * 0.5f, sp + 0.01f), T(-front * 1.1f, sp - 0.06f), at(0.2f, 0.6f),
                                        at(0.28f, 1.12f), at(0.17f, 1.07f), at(0.07f, 1.14f), at(-0.03f, 1.06f),
                                        at(-0.12f, 1.1f), at(-0.12f, 0.5f), T(front * 0.3f, sp * 0.7f)});
    Group({{cloth, Cel(*look_.cape, true, 0.3f)}});
    InkLine(at(0.04f, 0.35f), at(0.12f, 1.02f), ink_ * 0.5f, cloth);  // folds
    InkLine(at(-0.05f, 0.4f), at(-0.04f, 1.0f), ink_ * 0.5f, cloth);
  }

  // A band round the brow, its knot's tails blowing out behind.
  void Headband() {
    const float r = body_.headRadius;
    const Paint cloth = Cel(look_.headwearColor, false, 0.4f);
    const Shape band = Shape::Capsule(H(-r * 1.1f, r * 0.3f), H(r * 1.1f, r * 0.42f), r * 0.13f, r * 0.12f);
    c_.FillClipped(band, Shape::Circle(s_.head, r * 1.05f), cloth);
    const vec2 knot = H(-r * 0.92f, r * 0.3f);
    const vec2 longTail = Hang(-s_.headUp, 10.0f).first, shortTail = Hang(-s_.headUp, 32.0f).first;
    Group({{Shape::Capsule(knot, knot + longTail * (r * 1.7f), r * 0.15f, r * 0.08f), cloth},
           {Shape::Capsule(knot, knot + shortTail * (r * 1.25f), r * 0.14f, r * 0.07f), cloth},
           {Shape::Circle(knot, r * 0.17f), cloth}});
  }

  // The hood's back: the cloth behind the head and the shoulders.
  void HoodBack() {
    const float r = body_.headRadius;
    Group({{Shape::Capsule(H(-r * 0.35f, r * 0.1f), s_.neckBase - s_.forward * 0.08f - s_.up * 0.06f, r * 1.12f, r * 1.0f),
            Cel(look_.headwearColor, true)}});
  }

  // The hood's cowl over the crown, with the shadow of its opening round the face.
  void Hood() {
    const float r = body_.headRadius;
    const Shape cowl = Shape::Circle(H(-r * 0.5f, r * 0.4f), r * 1.02f);
    const Shape drape = Shape::Capsule(H(-r * 0.55f, -r * 0.25f), s_.neckBase - s_.up * 0.04f - s_.forward * 0.04f,
                                       r * 0.7f, r * 0.8f);
    const Shape peak = Shape::Polygon({H(-r * 1.2f, r * 0.55f), H(-r * 1.45f, r * 1.45f), H(-r * 0.3f, r * 1.3f)});
    Group({{cowl, Cel(look_.headwearColor, false, 0.35f)}, {drape, Cel(look_.headwearColor, false)},
           {peak, Cel(look_.headwearColor, false, 0.35f)}});
    // The opening: a shadowed hem round the face, inked along its edge.
    const vec2 brow = H(r * 0.42f, r * 0.55f), cheek = H(-r * 0.1f, -r * 0.75f);
    c_.FillClipped(Shape::Line(brow, cheek, r * 0.3f), cowl, Paint::Solid(ShadowOf(look_.headwearColor, 1.3f)));
    InkLine(brow, cheek, ink_ * 0.8f, cowl);
  }

  // A steel cap over the brow with a nose guard and a ridge along its crown.
  void Helm() {
    const float r = body_.headRadius;
    std::vector<vec2> dome;
    for (float deg = -8.0f; deg <= 212.0f; deg += 20.0f)
      dome.push_back(H(std::cos(deg * kDeg) * r * 1.1f, std::sin(deg * kDeg) * r * 1.1f + r * 0.12f));
    dome.push_back(H(-r * 1.0f, -r * 0.35f));
    dome.push_back(H(-r * 0.35f, -r * 0.1f));
    dome.push_back(H(r * 1.05f, r * 0.12f));
    const Paint steel = Cel(look_.headwearColor, false, 0.8f);
    const Shape shell = Shape::Polygon(dome);
    Group({{shell, steel},
           {Shape::Capsule(H(r * 0.98f, r * 0.3f), H(r * 1.06f, -r * 0.38f), r * 0.1f, r * 0.07f), steel}});
    InkLine(H(-r * 0.9f, r * 0.02f), H(r * 1.05f, r * 0.3f), ink_ * 0.7f, shell);  // the brim's band
    c_.FillClipped(Shape::Capsule(H(-r * 0.9f, r * 0.9f), H(r * 0.45f, r * 1.2f), r * 0.1f, r * 0.08f), shell,
                   Paint::Solid(WithAlpha(HighlightOf(look_.headwearColor), 0.7f)));
  }

  // A full beard round the jaw, in the hair's colour; the face's features are drawn over it.
  void Beard() {
    const float r = body_.headRadius;
    Group({{Shape::Polygon({H(r * 0.02f, -r * 0.42f), H(r * 0.3f, -r * 0.66f), H(r * 0.62f, -r * 0.62f),
                            H(r * 0.88f, -r * 0.66f), H(r * 0.86f, -r * 0.92f), H(r * 0.66f, -r * 1.26f),
                            H(r * 0.3f, -r * 1.14f), H(-r * 0.05f, -r * 0.78f)}),
            Cel(look_.hair, false, 0.4f)}});
  }

  // Cloth over the mouth and nose, below the eyes.
  void Mask() {
    const float r = body_.headRadius;
    const Shape cloth = Shape::Polygon({H(r * 0.05f, -r * 0.34f), H(r * 1.12f, -r * 0.36f), H(r * 1.04f, -r * 0.78f),
                                        H(r * 0.7f, -r * 1.16f), H(r * 0.2f, -r * 1.05f), H(-r * 0.25f, -r * 0.55f)});
    Group({{cloth, Cel(*look_.mask, false, 0.3f)}});
    InkLine(H(r * 0.45f, -r * 0.6f), H(r * 0.9f, -r * 0.66f), ink_ * 0.5f, cloth);  // a fold
  }

  Canvas& c_;
  const FigureLook& look_;
  const Pose& pose_;
  Proportions body_;
  SkeletonPose s_;
  float ink_;
};

}  // namespace

void FigurePainter::Paint(Canvas& canvas, vec2 groundPx, const FigureLook& look, const Pose& pose,
                          const FigureOptions& options) {
  canvas.SetView(groundPx, options.pixelsPerUnit, true);
  Figure(canvas, look, pose).PaintAll();
  if (options.aura) {
    const float k = options.pixelsPerUnit / 90.0f;
    canvas.AuraBehind(look.aura, 12.0f * k, 30.0f * k, options.seed);
  }
}

Image FigurePainter::Render(const FigureLook& look, const Pose& pose, const FigureOptions& options) {
  // Room for a kick, a lying body and the aura around the ground point.
  const float k = options.pixelsPerUnit / 90.0f;
  const int w = static_cast<int>(std::ceil(400.0f * k)), h = static_cast<int>(std::ceil(330.0f * k));
  canvas_.Reuse(w, h);
  const vec2 ground(200.0f * k, 275.0f * k);
  Paint(canvas_, ground, look, pose, options);
  return canvas_.ToImage(ground, true, options.pixelsPerUnit);
}

}  // namespace tempest::game::art
