#include "engine/render/art/art_library.h"

#include "engine/core/log.h"
#include "engine/render/art/effect_art.h"
#include "engine/render/art/figure_painter.h"
#include "engine/render/art/icon_art.h"
#include "engine/render/art/ui_art.h"

namespace tempest::engine::art {
namespace {

std::string Num(int i) { return std::to_string(i); }

void Fighters(ArtLibrary::ImageMap& out, const CharacterLook& ch, const PoseLibrary& poses) {
  FigurePainter painter;
  std::uint32_t seed = 1;
  for (const auto& [frame, pose] : poses.Frames()) {
    FigureOptions o;
    o.aura = frame.starts_with("Charge/");
    o.seed = seed++;
    out["fighter/" + ch.name + "/" + frame] = painter.Render(ch.look, pose, o);
  }
}

void SharedEffects(ArtLibrary::ImageMap& out) {
  EffectArt fx;
  const Color spark = Hex("#ffd84a");
  for (int i = 0; i < EffectArt::kHitSparkFrames; ++i) out["fx/hit_spark/" + Num(i)] = fx.HitSpark(i, spark);
  for (int i = 0; i < EffectArt::kDustFrames; ++i) out["fx/dust/" + Num(i)] = fx.DustPuff(i);
  for (int i = 0; i < EffectArt::kExplosionFrames; ++i) out["fx/explosion/" + Num(i)] = fx.Explosion(i);
  out["fx/speed_lines"] = fx.SpeedLines();
  out["fx/shadow"] = fx.GroundShadow();
}

void CharacterEffects(ArtLibrary::ImageMap& out, const CharacterLook& ch) {
  EffectArt fx;
  const std::string p = "fx/" + ch.name + "/";
  const Color& c = ch.look.aura;
  out[p + "blast"] = fx.Blast(c);
  out[p + "beam_head"] = fx.BeamHead(c);
  out[p + "beam_body"] = fx.BeamBody(c);
  out[p + "beam_tail"] = fx.BeamTail(c);
  out[p + "energy_ball"] = fx.EnergyBall(c);
  out[p + "barrier"] = fx.Barrier(c);
  out[p + "charge_dot"] = fx.ChargeDot(c);
  for (int i = 0; i < EffectArt::kAuraFrames; ++i) out[p + "aura/" + Num(i)] = fx.AuraFlame(i, c);
  for (int i = 0; i < EffectArt::kTeleportFrames; ++i) out[p + "teleport/" + Num(i)] = fx.TeleportFlash(i, c);
}

void Stages(ArtLibrary::ImageMap& out, const std::vector<StageLook>& stages) {
  StageArt art;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const std::string p = "stage/" + std::to_string(i) + "/";
    out[p + "sky"] = art.Sky(stages[i]);
    out[p + "far"] = art.Far(stages[i]);
    out[p + "mid"] = art.Mid(stages[i]);
    out[p + "ground"] = art.Ground(stages[i]);
  }
}

void Ui(ArtLibrary::ImageMap& out, const std::vector<CharacterLook>& characters, const PoseLibrary& poses) {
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
  out["ui/coin"] = icons.Coin();
  out["ui/diamond"] = icons.Diamond();
  out["ui/stamina"] = icons.Stamina();
  out["ui/star_filled"] = icons.Star(true);
  out["ui/star_empty"] = icons.Star(false);
  out["ui/lock"] = icons.Lock();
  for (Icon i : {Icon::Attack, Icon::Jump, Icon::Defend, Icon::Charge, Icon::Teleport, Icon::Dash, Icon::Close, Icon::Pause,
                 Icon::Play, Icon::Settings, Icon::Sound, Icon::Music, Icon::Back})
    out[std::string("ui/icon/") + IconArt::NameOf(i)] = icons.Symbol(i);
  const Pose& portraitPose = poses.Frame("Idle/0");
  for (const CharacterLook& ch : characters) {
    for (int n = 1; n <= 3; ++n) out["ui/skill/" + ch.name + "/" + Num(n)] = icons.Skill(n, ch.look.aura);
    out["ui/portrait/" + ch.name] = ui.Portrait(ch.look, portraitPose);
  }
}

}  // namespace

void ArtLibrary::Generate(const std::vector<CharacterLook>& characters, const PoseLibrary& poses,
                          const std::vector<StageLook>& stages, CharacterArt characterArt) {
  images_.clear();
  made_.clear();
  characters_ = characters;
  poses_ = poses;
  SharedEffects(images_);
  Stages(images_, stages);
  Ui(images_, characters, poses);
  if (characterArt == CharacterArt::AtStartUp) EnsureAllCharacters();
}

bool ArtLibrary::EnsureCharacter(std::string_view name) {
  if (HasCharacter(name)) return true;
  for (const CharacterLook& ch : characters_) {
    if (ch.name != name) continue;
    Fighters(images_, ch, poses_);
    CharacterEffects(images_, ch);
    made_.insert(ch.name);
    return true;
  }
  Log("Art: no character named " + std::string(name) + " to draw");
  return false;
}

void ArtLibrary::EnsureAllCharacters() {
  for (const CharacterLook& ch : characters_) EnsureCharacter(ch.name);
}

bool ArtLibrary::HasCharacter(std::string_view name) const { return made_.find(name) != made_.end(); }

const Image* ArtLibrary::Find(std::string_view name) const {
  auto it = images_.find(std::string(name));
  if (it != images_.end()) return &it->second;
  Log("Art: no image named " + std::string(name));
  return nullptr;
}

std::size_t ArtLibrary::PixelCount() const {
  std::size_t n = 0;
  for (const auto& [name, img] : images_) n += img.pixels.size();
  return n;
}

}  // namespace tempest::engine::art
