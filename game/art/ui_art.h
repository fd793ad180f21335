#pragma once
// UiArt: the menus' and HUD's pieces — buttons, joystick, bars, panels and the fighters'
// selection portraits. Stretchable pieces keep their corners within the border noted below.
#include "engine/render/art/art_color.h"
#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"
#include "game/art/figure_look.h"
#include "game/art/pose.h"

namespace tempest::game::art {

using engine::art::Canvas;
using engine::art::Color;
using engine::art::Image;

class UiArt {
 public:
  static constexpr int kRoundButton = 128;
  static constexpr int kRectButtonW = 256, kRectButtonH = 96, kRectButtonBorder = 32;  // nine-slice border
  static constexpr int kPanel = 256, kPanelBorder = 48;                               // nine-slice border
  static constexpr int kJoystickBase = 224, kJoystickKnob = 112;
  // The bar frame's slot, where the fill goes, is inset kBarInset pixels on every side.
  static constexpr int kBarW = 520, kBarH = 56, kBarInset = 10;
  static constexpr int kPortrait = 192;
  static constexpr int kWheel = 512, kWheelPointer = 96;
  static constexpr int kDayCell = 192, kBadge = 96;
  static constexpr int kPillW = 320, kPillH = 80;

  /// A round touch button of dark glass with a rim in `rim`; pressed sinks and dims.
  Image RoundButton(const Color& rim, bool pressed);
  /// A glossy rounded-rect menu button in `color`.
  Image RectButton(const Color& color, bool pressed);
  /// The on-screen joystick's base: a ring with left and right arrows.
  Image JoystickBase();
  /// The joystick's knob: a glossy ball.
  Image JoystickKnob();
  /// The frame of a health or energy bar, with a dark empty slot.
  Image BarFrame();
  /// The fill of a bar's slot, `top` to `bottom`; cut it by fill amount from the right.
  Image BarFill(const Color& top, const Color& bottom);
  /// A dialog panel's background.
  Image Panel();
  /// The prize wheel: `segments` slices in alternating `colours`, a gold rim studded with lights.
  /// Slice i spans (i, i + 1) slice widths clockwise from the top, where the wheel pays it.
  Image PrizeWheel(int segments, const Color& a, const Color& b);
  /// The wheel's pointer: a gold arrowhead pointing down.
  Image WheelPointer();
  /// The card of one day of the daily reward.
  Image DayCard();
  /// A green badge with a white tick: a day already claimed.
  Image CheckBadge();
  /// The dark capsule a currency counter sits in.
  Image CurrencyPill();
  /// "TAP!" in bold gold strokes with an ink rim: the hint over a beam lock's meter.
  Image TapHint();
  /// A head-and-shoulders portrait of a fighter for the selection screen.
  Image Portrait(const FigureLook& look, const Pose& pose);

 private:
  Canvas& Begin(int w, int h);
  Image End();
  Canvas canvas_;
};

}  // namespace tempest::game::art
