/*
 * Loads the looks, poses and stages, then registers callbacks that paint them into named pictures.
 * Loading happens at once, painting only when the library calls a callback, which then fills the
 * map it is given. The callbacks that need loaded content share one read-only copy of it; the
 * others only use constants. The keys a painter writes must begin with the prefixes its group was
 * registered with, so a renamed picture means a change in both places. The helpers that build
 * group names serve both sides and keep the two in step.
 */
#include "game/art/game_art.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/content/content_registry.h"
#include "engine/platform/user_paths.h"
#include "engine/render/art/art_library.h"
#include "game/art/effect_art.h"
#include "game/art/figure_painter.h"
#include "game/art/icon_art.h"
#include "game/art/stage_art.h"
#include "game/art/ui_art.h"

namespace tempest::game::art {

using ImageMap = engine::art::ArtLibrary::ImageMap;

namespace {

// The shipped prize wheel's segment count: its template's SpiningManager.section.
constexpr int kPrizeWheelSegments = 8;
// Also the exact key of the wheel picture; the pointer is painted in the same group.
constexpr const char* kPrizeWheelGroup = "ui/prize_wheel";

std::string Num(int i) { return std::to_string(i); }

// Paints each pose frame of one character with a single painter, so its canvas is reused. Seeds
// count up from 1 in the order of Frames(), so no two frames of a fighter get the same one.
void Fighters(ImageMap& out, const CharacterLook& ch, const PoseLibrary& poses) {
  FigurePainter painter;
  std::uint32_t seed = 1;
  for (const auto& [frame, pose] : poses.Frames()) {
    FigureOptions o;
    // The slash ends the state's name: "Charge/0" gets the aura, while a state called "Charged"
    // would not.
    o.aura = frame.starts_with("Charge/");
    o.seed = seed++;
    // The frame key already holds state and number, so "Idle/0" for "kai" becomes
    // "fighter/kai/Idle/0".
    out["fighter/" + ch.name + "/" + frame] = painter.Render(ch.look, pose, o);
  }
}

void SharedEffects(ImageMap& out) {
  EffectArt fx;
  const Color spark = Hex("#ffd84a");
  for (int i = 0; i < EffectArt::kHitSparkFrames; ++i) out["fx/hit_spark/" + Num(i)] = fx.HitSpark(i, spark);
  out["fx/hit_flash"] = fx.HitSpark(1, Hex("#ffffff"));  // colourless, for effects to tint
  for (int i = 0; i < EffectArt::kDustFrames; ++i) out["fx/dust/" + Num(i)] = fx.DustPuff(i);
  for (int i = 0; i < EffectArt::kExplosionFrames; ++i) out["fx/explosion/" + Num(i)] = fx.Explosion(i);
  out["fx/ring"] = fx.ShockRing();
  out["fx/speed_lines"] = fx.SpeedLines();
  out["fx/shadow"] = fx.GroundShadow();
}

// Takes only the name and the aura colour from the look. The keys sit under "fx/" beside the
// shared effects, so a character must not be named like one of those, such as "dust".
void CharacterEffects(ImageMap& out, const CharacterLook& ch) {
  EffectArt fx;
  const std::string p = "fx/" + ch.name + "/";
  const Color& c = ch.look.aura;
  out[p + "blast"] = fx.Blast(c);
  out[p + "beam_head"] = fx.BeamHead(c);
  out[p + "beam_body"] = fx.BeamBody(c);
  out[p + "beam_tail"] = fx.BeamTail(c);
  out[p + "laser"] = fx.LaserRay(c);
  out[p + "energy_ball"] = fx.EnergyBall(c);
  out[p + "barrier"] = fx.Barrier(c);
  out[p + "charge_dot"] = fx.ChargeDot(c);
  out[p + "homing_orb"] = fx.HomingOrb(c);
  out[p + "bigbang_ball"] = fx.BigbangBall(c);
  for (int i = 0; i < EffectArt::kAuraFrames; ++i) out[p + "aura/" + Num(i)] = fx.AuraFlame(i, c);
  for (int i = 0; i < EffectArt::kTeleportFrames; ++i) out[p + "teleport/" + Num(i)] = fx.TeleportFlash(i, c);
}

// The prefix is joined as it stands, so it must end in a slash: "stage/0/" gives "stage/0/sky".
void Stage(ImageMap& out, const StageLook& stage, const std::string& prefix) {
  StageArt art;
  out[prefix + "sky"] = art.Sky(stage);
  out[prefix + "far"] = art.Far(stage);
  out[prefix + "mid"] = art.Mid(stage);
  out[prefix + "ground"] = art.Ground(stage);
}

void Ui(ImageMap& out) {
  UiArt ui;
  IconArt icons;
  out["ui/button_round"] = ui.RoundButton(Hex("#b8c4ff"), false);
  out["ui/button_round_pressed"] = ui.RoundButton(Hex("#b8c4ff"), true);
  const std::pair<const char*, Color> rects[] = {{"orange", Hex("#ff9a2a")}, {"blue", Hex("#3a8cff")}, {"green", Hex("#3ec45a")}};
  for (const auto& [name, colour] : rects) {
    out[std::string("ui/button_rect/") + name] = ui.RectButton(colour, false);
    out[std::string("ui/button_rect/") + name + "_pressed"] = ui.RectButton(colour, true);
  }
  out["ui/joystick_base"] = ui.JoystickBase();
  out["ui/joystick_knob"] = ui.JoystickKnob();
  out["ui/bar_frame"] = ui.BarFrame();
  out["ui/bar_fill/health"] = ui.BarFill(Hex("#b8ff5a"), Hex("#2ea83a"));
  out["ui/bar_fill/energy"] = ui.BarFill(Hex("#8af0ff"), Hex("#1a6ae0"));
  out["ui/bar_fill/white"] = ui.BarFill(Hex("#ffffff"), Hex("#b0b0b0"));
  out["ui/panel"] = ui.Panel();
  out["ui/day_card"] = ui.DayCard();
  out["ui/check_badge"] = ui.CheckBadge();
  out["ui/currency_pill"] = ui.CurrencyPill();
  out["ui/tap_hint"] = ui.TapHint();
  out["ui/coin"] = icons.Coin();
  out["ui/diamond"] = icons.Diamond();
  out["ui/stamina"] = icons.Stamina();
  out["ui/star_filled"] = icons.Star(true);
  out["ui/star_empty"] = icons.Star(false);
  out["ui/lock"] = icons.Lock();
  // This list decides which symbols get a picture. A new Icon has to be added here as well as in
  // NameOf and Symbol.
  for (Icon i : {Icon::Attack, Icon::Jump, Icon::Defend, Icon::Charge, Icon::Teleport, Icon::Dash, Icon::Close, Icon::Pause,
                 Icon::Play, Icon::Settings, Icon::Sound, Icon::Music, Icon::Back})
    out[std::string("ui/icon/") + IconArt::NameOf(i)] = icons.Symbol(i);
}

void PrizeWheel(ImageMap& out) {
  UiArt ui;
  out["ui/prize_wheel"] = ui.PrizeWheel(kPrizeWheelSegments, Hex("#e8463a"), Hex("#3a6ae8"));
  out["ui/wheel_pointer"] = ui.WheelPointer();
}

// Skill numbers start at 1, not 0, both in the key and in the argument that selects the drawing.
void SkillIcons(ImageMap& out, const CharacterLook& ch) {
  IconArt icons;
  for (int n = 1; n <= 3; ++n) out[SkillIconGroup(ch.name) + "/" + Num(n)] = icons.Skill(n, ch.look.aura);
}

}  // namespace

// The shared poses must be loaded before the loop, because each style starts as a copy of them.
ArtContent ArtContent::Load(const std::filesystem::path& artDir) {
  ArtContent content;
  content.looks = LoadLooks(artDir / "looks.json");
  content.poses.LoadFile(artDir / "poses.json");
  for (const CharacterLook& ch : content.looks) {
    const std::string& style = ch.look.poseStyle;
    // An empty style means the shared poses. A style that several fighters name is read once, for
    // the first of them.
    if (style.empty() || content.poseStyles.count(style)) continue;
    PoseLibrary styled = content.poses;
    styled.LoadFile(artDir / "poses" / (style + ".json"));
    content.poseStyles.emplace(style, std::move(styled));
  }
  content.stages = LoadStageLooks(artDir / "stages.json");
  return content;
}

// Load never stores an empty style, so a look without one ends up with the shared poses. The
// reference points into this object and is valid only as long as it lives.
const PoseLibrary& ArtContent::PosesOf(const FigureLook& look) const {
  const auto style = poseStyles.find(look.poseStyle);
  return style == poseStyles.end() ? poses : style->second;
}

void RegisterArt(engine::art::ArtLibrary& library, ArtContent content) {
  // The painters share one copy of the content; they may run on workers, long after start-up.
  const auto shared = std::make_shared<const ArtContent>(std::move(content));
  // These painters need no loaded content, so plain functions are enough.
  library.AddGroup(kUiGroup, {"ui/"}, Ui);
  library.AddGroup(kPrizeWheelGroup, {"ui/prize_wheel", "ui/wheel_pointer"}, PrizeWheel);
  // The prefixes are listed one by one because a bare "fx/" would also cover the characters' own
  // effects under "fx/<character>/".
  library.AddGroup(kSharedEffectsGroup,
                   {"fx/hit_spark/", "fx/hit_flash", "fx/dust/", "fx/explosion/", "fx/ring", "fx/speed_lines", "fx/shadow"},
                   SharedEffects);
  for (std::size_t i = 0; i < shared->stages.size(); ++i) {
    const std::string group = StageGroup(static_cast<int>(i));
    // The closing slash keeps "stage/1/" from also matching "stage/10/sky". The lambda copies the
    // group name, since the local string ends with this pass of the loop.
    library.AddGroup(group, {group + "/"}, [shared, i, group](ImageMap& out) { Stage(out, shared->stages[i], group + "/"); });
  }
  for (std::size_t i = 0; i < shared->looks.size(); ++i) {
    const std::string& name = shared->looks[i].name;
    // Frames and coloured effects form one group, so a single call paints both. The lambda
    // captures the index and the shared pointer, which keeps the content alive for as long as the
    // callback exists.
    library.AddGroup(name, {"fighter/" + name + "/", "fx/" + name + "/"}, [shared, i](ImageMap& out) {
      Fighters(out, shared->looks[i], shared->PosesOf(shared->looks[i].look));
      CharacterEffects(out, shared->looks[i]);
    });
    library.AddGroup(SkillIconGroup(name), {SkillIconGroup(name) + "/"}, [shared, i](ImageMap& out) { SkillIcons(out, shared->looks[i]); });
    // A portrait is a single picture, so one string serves as group name, prefix and key.
    library.AddGroup(PortraitGroup(name), {PortraitGroup(name)}, [shared, i](ImageMap& out) {
      const CharacterLook& ch = shared->looks[i];
      out[PortraitGroup(ch.name)] = UiArt().Portrait(ch.look, shared->PosesOf(ch.look).Frame("Idle/0"));
    });
  }
}

std::string StageGroup(int index) { return "stage/" + std::to_string(index); }
std::string PortraitGroup(std::string_view character) { return "ui/portrait/" + std::string(character); }
std::string SkillIconGroup(std::string_view character) { return "ui/skill/" + std::string(character); }

// The character names are written out here and must match names in looks.json, or these portrait
// groups are never registered.
std::vector<std::string> MenuArt() {
  return {kUiGroup, StageGroup(0), kSharedEffectsGroup, kPrizeWheelGroup, PortraitGroup("tarvo"), PortraitGroup("semrik")};
}

void RegisterGameArt(engine::art::ArtLibrary& library) {
  RegisterArt(library, ArtContent::Load(std::filesystem::path(engine::AssetsRoot()) / "art"));
}

// Parses only to collect issues; the stages that were read are dropped.
void RegisterArtContent(engine::ContentRegistry& registry) {
  registry.RegisterFileKind(kStageLooksType, [](const std::string&, const std::string& text, engine::ContentIssues& issues) {
    ReadStageLooks(text, issues);
  });
}

}  // namespace tempest::game::art
