/*
 * Ties the training tools to a running fight: it finds the two fighters, seats the dummy, and
 * feeds the frame meter, the input column and the boxes. Open builds the screen pieces once;
 * BindFighters is retried from Update until both fighters exist. Update then samples the player's
 * inputs and, during a takeover, passes them to the dummy, while LateUpdate classifies both
 * fighters' ticks and refreshes the texts. The pause events swap in a panel whose buttons call
 * back into the lab. A takeover leaves the player's fighter without controls until EndTakeover
 * hands it back to the pad.
 */
#include "game/training/training_lab.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/controls/input_controller.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fighter_ai.h"
#include "game/fighter/player_controller.h"
#include "game/match/character_manager.h"
#include "game/match/game_controller.h"
#include "game/match/game_ui_controller.h"
#include "game/support/listen.h"
#include "game/training/frame_meter_view.h"
#include "game/training/lab_palette.h"

namespace tempest::game {
namespace {

using engine::Key;
using State = PlayerController::type_state;
namespace ui = engine::ui;

// The keys of the fight's actions and the input column's bits for them.
constexpr struct {
  Key key;
  std::uint16_t bit;
} kActionKeys[] = {{Key::A, kLabAttack},    {Key::Space, kLabJump},   {Key::G, kLabDefend},
                   {Key::C, kLabCharge},    {Key::Q, kLabDash},       {Key::T, kLabTeleport},
                   {Key::S, kLabSkill1},    {Key::D, kLabSkill2},     {Key::F, kLabSkill3}};
// Stick travel that counts as neutral: 0.10 logs as no direction, 0.15 as right.
constexpr float kStickDeadZone = 0.12f;
constexpr std::size_t kLongestLine = 128;
constexpr float kTicksPerSecond = 60.0f;
// The ticks a blocked fighter is shown in block-stun at most, while its push-back slides it.
constexpr int kMaxBlockStun = 20;
constexpr float kSlidingSpeed = 0.3f;
constexpr int kPushStartTicks = 2;
// Canvas units (1920 × 1080). The meter sits between the stick and the buttons, the input
// column over the stick, the legend under the pause button: none on the touch pad.
constexpr glm::vec2 kMeterAt{425.0f, 8.0f};
constexpr glm::vec2 kMeterSize{790.0f, 184.0f};
constexpr glm::vec2 kInputSize{300.0f, 470.0f};
constexpr float kInputRow = 34.0f;
constexpr engine::Color kButtonColor{0.20f, 0.23f, 0.30f, 1.0f};
constexpr engine::Color kDarkText{0.06f, 0.06f, 0.08f, 1.0f};

engine::Text* Label(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    std::string_view text, int fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleLeft,
                    engine::Color color = lab_palette::kWhite) {
  engine::Text* t = ui::CreateText(parent, std::move(name), anchor, at, size, text, fontSize, align, color);
  t->wrap = false;
  return t;
}

// A row of coloured squares, each with its name, from `at` (the row's left middle) rightwards,
// each entry as wide as its name.
void Legend(engine::GameObject& parent, glm::vec2 at, int fontSize,
            std::initializer_list<std::pair<engine::Color, std::string_view>> entries) {
  for (const auto& [color, name] : entries) {
    ui::CreateImage(parent, "Swatch", {0, 0}, {at.x, at.y - 11.0f}, {22.0f, 22.0f}, {}, color);
    engine::Text* label = Label(parent, "Name", {0, 0}, {at.x + 28.0f, at.y - 18.0f}, {400.0f, 36.0f}, name, fontSize);
    // The next entry starts after the swatch column, the measured name and a space: a name 90 wide
    // moves it on by 28 + 90 + 16 = 134. The 400 given to the label is room to write in, not its
    // share of the row.
    at.x += 28.0f + label->preferredSize().x + 16.0f;
  }
}

// A label whose text changes as the fight runs: its storage is sized for the longest line once,
// so a longer text later never allocates in the middle of the fight.
engine::Text* LiveLabel(engine::GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size, int fontSize,
                        engine::TextAnchor align = engine::TextAnchor::MiddleLeft,
                        engine::Color color = lab_palette::kWhite) {
  engine::Text* t = Label(parent, std::move(name), {0, 0}, at, size, std::string(kLongestLine, ' '), fontSize, align, color);
  t->SetText("");
  return t;
}

engine::GameObject& Backing(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  return ui::CreateImage(parent, std::move(name), anchor, at, size, {}, lab_palette::kBacking)->gameObject();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

// --- Opening ---------------------------------------------------------------------------------

void TrainingLab::Start() {
  // Outside training mode the component is switched off; Open, which can also be called by name,
  // switches it on again.
  const GameController* fight = GameController::Instance.get();
  if (fight && fight->gameMode() == GameMode::TRAINING)
    Open();
  else
    SetEnabled(false);
}

void TrainingLab::Open() {
  if (open_) return;
  open_ = true;
  SetEnabled(true);
  if (FightArena* arena = GameController::Instance.get()) {
    arena_ = arena;
    pauseToken_ = Listen(arena->onPause, *this, &TrainingLab::ShowPanel);
    resumeToken_ = Listen(arena->onResume, *this, &TrainingLab::HidePanel);
  }
  // The order matters: the panel is parented to the canvas that BuildHud creates, and Refresh
  // writes into the pieces of both. The fighters may not exist yet, in which case BindFighters
  // returns false and Update tries again.
  BuildHud();
  BuildPanel();
  BindFighters();
  Refresh();
}

void TrainingLab::OnDestroy() {
  // The takeover ends first, while the dummy is still seated; Unseat then gives the enemy its
  // former controls back. The pause and resume listeners go by the tokens Open kept.
  if (takingOver_) EndTakeover();
  if (dummy_) dummy_->Unseat();
  if (FightArena* arena = arena_.get()) {
    arena->onPause.Remove(pauseToken_);
    arena->onResume.Remove(resumeToken_);
  }
}

bool TrainingLab::BindFighters() {
  // The second side's fighter marks a finished binding. Nothing is stored before both fighters and
  // the shared input are known, so a failed try leaves no half-bound side and no listeners behind.
  if (sides_[1].fighter) return true;
  const CharacterManager* manager = CharacterManager::instance.get();
  const CharacterHolder* holder = manager ? manager->characterHolder.get() : nullptr;
  PlayerController* player = holder ? CharacterHolder::At(holder->players, 0) : nullptr;
  PlayerController* enemy = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
  engine::InputState* shared = engine::Input::state();
  if (!player || !enemy || !shared) return false;
  for (std::size_t i = 0; i < 2; ++i) {
    PlayerController* f = i == 0 ? player : enemy;
    sides_[i].fighter = f;
    if (const engine::Animator* a = f->animator.get(); a && a->controller()) sides_[i].moves.Read(*a->controller());
    // The listeners hold Refs and test them on each call instead of keeping bare pointers, since
    // the fighter's event may outlive the lab.
    f->onBlowCast.Add([self = engine::Ref<TrainingLab>(this), fighter = engine::Ref<PlayerController>(f)] {
      if (TrainingLab* lab = self.get(); lab && fighter) lab->boxes3d_.AddBlow(*fighter);
    });
    f->onBlocked.Add([self = engine::Ref<TrainingLab>(this), i] {
      if (TrainingLab* lab = self.get()) lab->sides_[i].blockStun = kMaxBlockStun;
    });
  }
  dummy_ = world()->GetSystem<TrainingDummy>();
  if (!dummy_) dummy_ = &world()->AddSystem<TrainingDummy>(*shared);
  // An enemy its AI fights with is left to it until the player picks a behaviour.
  const FighterAI* ai = enemy->aiController.get();
  if (!ai || !ai->enabled()) SeatDummy();
  return true;
}

void TrainingLab::SeatDummy() {
  PlayerController* enemy = sides_[1].fighter.get();
  PlayerController* player = sides_[0].fighter.get();
  // With the enemy already seated there is nothing to do, so ChooseBehaviour can call this each
  // time. The AI is switched off before the dummy takes the controls, or both would steer the same
  // fighter.
  if (!enemy || !player || dummy_->dummy() == enemy) return;
  if (FighterAI* ai = enemy->aiController.get()) ai->SetEnabled(false);
  dummy_->Seat(*enemy, *player);
}

// --- Each frame -----------------------------------------------------------------------------

TickKind TrainingLab::Side::Classify() const {
  const PlayerController* f = fighter.get();
  if (!f) return TickKind::Idle;
  // Stun comes first: a fighter hit while its block counter still runs shows hit-stun.
  if (f->IsStun()) return TickKind::HitStun;
  if (blockStun > 0) return TickKind::BlockStun;
  const bool busy = f->currentState == State::ATTACKING || f->currentState == State::SKILL ||
                    f->currentState == State::DASHING || f->isJumpingAtk;
  if (!busy) return TickKind::Idle;
  const engine::Animator* animator = f->animator.get();
  const engine::AnimatorController* controller = animator ? animator->controller() : nullptr;
  const int index = controller ? controller->FindState(animator->GetCurrentStateName()) : -1;
  if (const MoveFrames* frames = moves.Of(index)) {
    const engine::AnimatorState& state = controller->states[static_cast<std::size_t>(index)];
    // normalizedTime is the share of the clip played, so 0.5 of a 0.4 s clip is 0.2 s. The rate
    // passed on is the state's speed times the animator's.
    const float seconds = animator->normalizedTime() * state.clip->length;
    return frames->KindAt(TickInMove(seconds, state.speed * animator->speed));
  }
  // Busy in a state without strike frames: a dash counts as the way into a blow, the rest as the
  // way out. Neither is Idle, so the exchange stays open.
  return f->currentState == State::DASHING ? TickKind::StartUp : TickKind::Recovery;
}

std::uint16_t TrainingLab::HeldButtons(int& direction) const {
  const engine::InputState* input = engine::Input::state();
  std::uint16_t held = 0;
  // Keys and pad buttons end in the same bits: a pressed pad button is turned into its key, and
  // that key into its action bit. Holding a key and its pad button together therefore logs as one
  // button.
  for (const auto& [key, bit] : kActionKeys)
    if (input && input->GetKey(key)) held |= bit;
  if (const InputController* pad = InputController::instance.get())
    for (const auto& [button, key] : InputController::kButtonKeys)
      if (const engine::Button* b = (pad->*button).get(); b && b->isPressed())
        for (const auto& action : kActionKeys)
          if (action.key == key) held |= action.bit;
  const engine::Joystick* stick = engine::Joystick::Active();
  // An active joystick replaces the keyboard's axis, but the arrow keys are still asked by
  // themselves, so they work beside it. Left and right together cancel to 0.
  const float h = stick ? stick->Horizontal() : input ? input->Horizontal() : 0.0f;
  const bool left = (input && input->GetKey(Key::Left)) || h < -kStickDeadZone;
  const bool right = (input && input->GetKey(Key::Right)) || h > kStickDeadZone;
  direction = right == left ? 0 : right ? 1 : -1;
  return held;
}

void TrainingLab::MirrorToDummy(std::uint16_t buttons, int direction) {
  auto press = [&](Key key, bool was, bool now) {
    // Changes alone are fed, as the dummy's input keeps a key down until its key-up: attack held
    // for three ticks gives one KeyDown on the first and one KeyUp on the fourth. Going straight
    // from left to right releases Left and presses Right in the same tick.
    if (was != now) dummy_->Feed(now ? engine::InputEvent::KeyDown(key) : engine::InputEvent::KeyUp(key));
  };
  for (const auto& [key, bit] : kActionKeys) press(key, (mirrored_ & bit) != 0, (buttons & bit) != 0);
  press(Key::Left, mirroredDirection_ < 0, direction < 0);
  press(Key::Right, mirroredDirection_ > 0, direction > 0);
  mirrored_ = buttons;
  mirroredDirection_ = direction;
}

void TrainingLab::Update() {
  if (!open_ || !BindFighters()) return;
  if (arena_ && arena_->state() == GameState::Paused) {
    StepPanelKeys();
    return;
  }
  int direction = 0;
  const std::uint16_t held = HeldButtons(direction);
  inputs_.Push(direction, held);
  if (takingOver_) {
    if (dummy_->behaviour() == DummyBehaviour::Record)
      MirrorToDummy(held, direction);
    else
      EndTakeover();  // the 10 s are up: the dummy plays the recording back
  }
}

void TrainingLab::LateUpdate() {
  if (!open_ || !sides_[1].fighter) return;
  // Time standing still means no fight tick: pushing then would stretch the moves on the meter and
  // fade the blows. Drawing and Refresh below go on regardless, so the boxes can be studied in a
  // pause.
  if (world()->time().deltaTime > 0.0f) {
    // Comes before the counters below drop, so a block counter set earlier in the frame is seen at
    // its full value.
    meter_.Push(sides_[0].Classify(), sides_[1].Classify());
    for (Side& s : sides_) {
      const PlayerController* f = s.fighter.get();
      const engine::Rigidbody2D* body = f ? f->rig2d.get() : nullptr;
      const bool sliding = body && std::abs(body->velocity().x) > kSlidingSpeed && f->currentState == State::DEFEND;
      // The push-back takes a physics step to start moving it.
      const bool pushed = s.blockStun > kMaxBlockStun - kPushStartTicks;
      // A block sets 20. The values 20 and 19 are above 18 and count down by themselves; from 18
      // on the fighter must still be sliding in DEFEND, or the counter falls to 0. Without a slide
      // that shows 3 ticks of block-stun, and with one 20 at most.
      s.blockStun = sliding || pushed ? s.blockStun - 1 : 0;
    }
    boxes3d_.Step();
  }
  if (boxes_)
    if (engine::RendererSystem* renderer = world()->GetSystem<engine::RendererSystem>())
      boxes3d_.Draw(renderer->worldOverlay(), sides_[0].fighter.get(), sides_[1].fighter.get());
  Refresh();
}

// --- Choices --------------------------------------------------------------------------------

void TrainingLab::SetBoxesShown(bool shown) {
  boxes_ = shown;
  Refresh();
}

void TrainingLab::SetFrameMeterShown(bool shown) {
  meterShown_ = shown;
  Refresh();
}

void TrainingLab::SetInputsShown(bool shown) {
  inputsShown_ = shown;
  Refresh();
}

void TrainingLab::ChooseBehaviour(DummyBehaviour behaviour) {
  if (!BindFighters()) return;
  // A running takeover is closed before the new choice is set, because EndTakeover may itself
  // switch the dummy to Playback; done later it could overwrite the choice. Picking Record during
  // a recording therefore starts a fresh one.
  if (takingOver_) EndTakeover();
  SeatDummy();
  dummy_->SetBehaviour(behaviour);
  if (dummy_->behaviour() == DummyBehaviour::Record) {
    // The player's controls drive the dummy; the player's own fighter stands.
    takingOver_ = true;
    mirrored_ = 0;
    mirroredDirection_ = 0;
    // Fighter and pad are both cut loose, so the player's inputs reach the dummy and not the
    // player's own fighter as well.
    if (PlayerController* p = sides_[0].fighter.get()) {
      p->ChangeToIdle();
      p->controls = nullptr;
    }
    if (InputController* pad = InputController::instance.get()) pad->player = nullptr;
    Resume();
  }
  Refresh();
}

void TrainingLab::EndTakeover() {
  takingOver_ = false;
  if (InputController* pad = InputController::instance.get()) pad->SetPlayer(sides_[0].fighter.get());
  // Update gets here after the dummy has gone to Playback by itself, and that loop is left
  // running. Ended early, the recording is still on, and Playback starts from its first tick; with
  // no ticks recorded SetBehaviour picks Stand.
  if (dummy_ && dummy_->behaviour() == DummyBehaviour::Record) dummy_->SetBehaviour(DummyBehaviour::Playback);
}

void TrainingLab::ResetPositions(LabPosition position) {
  PlayerController* player = sides_[0].fighter.get();
  PlayerController* dummy = sides_[1].fighter.get();
  if (!player || !dummy) return;
  const FightArena* arena = arena_.get();
  const float minX = arena && arena->maxPointX > arena->minPointX ? arena->minPointX : -8.0f;
  const float maxX = arena && arena->maxPointX > arena->minPointX ? arena->maxPointX : 8.0f;
  const float centre = (minX + maxX) * 0.5f;
  float px = player->transform().position().x, dx = dummy->transform().position().x;
  switch (position) {
    // On a stage from -8 to 8 the centre puts the player at -2 and the dummy at 2, the left corner
    // the dummy at -7.2 and the player at -5.2, the right corner the dummy at 7.2 and the player
    // at 5.2. In a corner it is the dummy that has its back to the wall.
    case LabPosition::Centre: px = centre - 2.0f, dx = centre + 2.0f; break;
    case LabPosition::LeftCorner: dx = minX + 0.8f, px = minX + 2.8f; break;
    case LabPosition::RightCorner: dx = maxX - 0.8f, px = maxX - 2.8f; break;
    case LabPosition::SwapSides: std::swap(px, dx); break;
  }
  // Both targets are fixed before either fighter moves, so each can face the other's new place.
  // Height and depth stay; speed and state are reset so an old move does not carry on from the new
  // spot.
  for (auto [f, x, other] : {std::tuple{player, px, dx}, std::tuple{dummy, dx, px}}) {
    glm::vec3 at = f->transform().position();
    at.x = x;
    f->transform().SetPosition(at);
    f->SetVelocityZero();
    f->ChangeToIdle();
    f->ForceChangeDirection(x < other ? "right" : "left");
  }
  // Drops a half-finished exchange, whose advantage would mix ticks from before and after the
  // move.
  meter_.Clear();
  Resume();
}

void TrainingLab::Resume() {
  // Does nothing in a running fight, so ChooseBehaviour and ResetPositions may call it either way.
  if (GameController* fight = GameController::Instance.get(); fight && fight->state() == GameState::Paused) fight->Resume();
}

void TrainingLab::Quit() {
  if (GameController* fight = GameController::Instance.get()) fight->Quit();
}

// --- The pieces on screen -------------------------------------------------------------------

void TrainingLab::BuildHud() {
  engine::GameObject& canvas = *ui::CreateCanvas(*world(), "TrainingLab", 5);
  canvas_ = &canvas;

  engine::GameObject& meter = Backing(canvas, "FrameMeter", {0.0f, 0.0f}, kMeterAt, kMeterSize);
  meterPanel_ = &meter;
  advantageText_ = LiveLabel(meter, "Advantage", {12, 146}, {236, 36}, 28);
  advantageText_->bold = true;
  moveText_ = LiveLabel(meter, "Move", {250, 146}, {530, 36}, 20);
  Label(meter, "You", {0, 0}, {12, 82}, {100, 30}, "YOU", 22, engine::TextAnchor::MiddleLeft, lab_palette::kSky);
  Label(meter, "Dummy", {0, 0}, {12, 46}, {100, 30}, "DUMMY", 22, engine::TextAnchor::MiddleLeft, lab_palette::kOrange);
  auto* view = ui::CreatePanel(meter, "Ticks", {0, 0}, {110, 44}, {668, 72})->gameObject().AddComponent<FrameMeterView>();
  // The view keeps a pointer to the member itself. Clear assigns to the meter in place, so the
  // pointer still holds after a reset of the positions.
  view->meter = &meter_;
  Legend(meter, {12, 22}, 18,
         {{lab_palette::ForTick(TickKind::StartUp), "START-UP"},
          {lab_palette::ForTick(TickKind::Active), "ACTIVE"},
          {lab_palette::ForTick(TickKind::Recovery), "RECOVERY"},
          {lab_palette::ForTick(TickKind::HitStun), "HIT-STUN"},
          {lab_palette::ForTick(TickKind::BlockStun), "BLOCK-STUN"},
          {lab_palette::ForTick(TickKind::Idle), "FREE"}});

  engine::GameObject& inputs = Backing(canvas, "Inputs", {0.0f, 0.0f}, {24.0f, 400.0f}, kInputSize);
  inputPanel_ = &inputs;
  Label(inputs, "Title", {0, 1}, {16, -48}, {268, 40}, "INPUTS  (ticks held)", 24, engine::TextAnchor::MiddleLeft,
        lab_palette::kSky);
  // Row 0, the newest, is on top: 470 - 124 = 346 from the panel's bottom, and each further row
  // lies 34 lower, down to 40 for row 9.
  for (int i = 0; i < InputLog::kEntries; ++i)
    inputRows_[static_cast<std::size_t>(i)] =
        LiveLabel(inputs, "Row", {16, kInputSize.y - 124.0f - kInputRow * static_cast<float>(i)}, {268, kInputRow}, 28);

  engine::GameObject& legend = Backing(canvas, "BoxLegend", {0.5f, 1.0f}, {0.0f, -168.0f}, {1080.0f, 48.0f});
  legendPanel_ = &legend;
  Legend(legend, {24, 24}, 22,
         {{lab_palette::kPlayerBody, "YOUR BOX"},
          {lab_palette::kDummyBody, "DUMMY BOX"},
          {lab_palette::kProtectedBody, "SHIELDED"},
          {lab_palette::kBlowRay, "BLOW + REACH"},
          {lab_palette::kSkillTrigger, "SKILL HIT"},
          {lab_palette::kViewRay, "AI VIEW"}});

  engine::GameObject& badge = Backing(canvas, "Recording", {0.5f, 1.0f}, {0.0f, -226.0f}, {700.0f, 52.0f});
  recordBadge_ = &badge;
  recordText_ = LiveLabel(badge, "Text", {0, 0}, {700, 52}, 28, engine::TextAnchor::MiddleCenter, lab_palette::kYellow);
  recordText_->gameObject().GetComponent<engine::RectTransform>()->Stretch();
}

engine::Button* TrainingLab::AddPanelButton(engine::GameObject& parent, std::string_view label, glm::vec2 at, float width,
                                            void (TrainingLab::*action)()) {
  engine::Button* button = ui::CreateButton(parent, std::string(label), {0.5f, 0.5f}, at, {width, 78.0f}, {}, label, 28);
  button->gameObject().GetComponent<engine::Image>()->color = kButtonColor;
  button->onClick.AddListener([self = engine::Ref<TrainingLab>(this), action] {
    if (TrainingLab* lab = self.get()) (lab->*action)();
  });
  // A button's index is its place in the order of these calls. StepPanelKeys moves the focus in
  // that order and Refresh finds buttons by it. The slot is written without growing buttons_, so
  // one more button needs room there.
  buttons_[buttonCount_++] = {button, button->gameObject().GetComponent<engine::Image>(), false};
  return button;
}

void TrainingLab::BuildPanel() {
  engine::GameObject& panel = Backing(*canvas_, "LabPanel", {0.5f, 0.5f}, {0.0f, -30.0f}, {1560.0f, 800.0f});
  panel_ = &panel;
  panel.GetComponent<engine::Image>()->color = {0.04f, 0.05f, 0.08f, 0.92f};
  Label(panel, "Title", {0.5f, 1.0f}, {0, -36}, {900, 70}, "TRAINING LAB", 52, engine::TextAnchor::MiddleCenter,
        lab_palette::kYellow)->bold = true;
  focusFrame_ = ui::CreateImage(panel, "Focus", {0.5f, 0.5f}, {0, 0}, {10, 10}, {}, lab_palette::kWhite);

  struct Row {
    const char* title;
    float y;
  };
  const Row rows[] = {{"SHOW", 250}, {"DUMMY", 130}, {"RECORD", 10}, {"POSITION", -110}};
  for (const Row& r : rows)
    Label(panel, r.title, {0.5f, 0.5f}, {-640, r.y}, {220, 60}, r.title, 30, engine::TextAnchor::MiddleLeft, lab_palette::kSky);

  boxesButton_ = buttonCount_;
  AddPanelButton(panel, "BOXES", {-360, 250}, 260, &TrainingLab::ToggleBoxes);
  meterButton_ = buttonCount_;
  AddPanelButton(panel, "FRAME METER", {-80, 250}, 260, &TrainingLab::ToggleMeter);
  inputsButton_ = buttonCount_;
  AddPanelButton(panel, "INPUTS", {200, 250}, 260, &TrainingLab::ToggleInputs);

  // These seven follow the order of DummyBehaviour, Stand to Playback, because Refresh marks
  // button firstBehaviourButton_ + i for behaviour i. With three buttons before them, RECORD is 3
  // + 5 = 8. Putting another button among them would light the wrong one.
  firstBehaviourButton_ = buttonCount_;
  AddPanelButton(panel, "STAND", {-410, 130}, 200, &TrainingLab::Stand);
  AddPanelButton(panel, "GUARD ON ATTACK", {-150, 130}, 300, &TrainingLab::GuardOnAttack);
  AddPanelButton(panel, "DEFEND ALL", {125, 130}, 230, &TrainingLab::DefendAll);
  AddPanelButton(panel, "JUMP", {335, 130}, 170, &TrainingLab::JumpAll);
  AddPanelButton(panel, "RANDOM DEFEND", {575, 130}, 290, &TrainingLab::RandomDefend);
  AddPanelButton(panel, "RECORD 10 s", {-360, 10}, 260, &TrainingLab::Record);
  AddPanelButton(panel, "PLAY BACK", {-80, 10}, 260, &TrainingLab::Playback);
  Label(panel, "RecordHelp", {0.5f, 0.5f}, {420, 10}, {560, 70},
        "you play the dummy; pause to stop", 24, engine::TextAnchor::MiddleLeft);

  AddPanelButton(panel, "CENTRE", {-360, -110}, 260, &TrainingLab::Centre);
  AddPanelButton(panel, "LEFT CORNER", {-80, -110}, 260, &TrainingLab::LeftCorner);
  AddPanelButton(panel, "RIGHT CORNER", {200, -110}, 260, &TrainingLab::RightCorner);
  AddPanelButton(panel, "SWAP SIDES", {480, -110}, 260, &TrainingLab::Swap);

  // RESUME and QUIT have to stay the last two added: Refresh leaves the colours of the final two
  // slots alone, and would repaint this blue otherwise.
  engine::Button* resume = AddPanelButton(panel, "RESUME", {-170, -280}, 300, &TrainingLab::Resume);
  resume->gameObject().GetComponent<engine::Image>()->color = lab_palette::kBlue;
  AddPanelButton(panel, "QUIT", {170, -280}, 300, &TrainingLab::Quit);
  Label(panel, "Keys", {0.5f, 0.0f}, {0, 26}, {1400, 40},
        "arrows / d-pad choose  \xC2\xB7  Return / A presses  \xC2\xB7  Esc / Start resumes", 24,
        engine::TextAnchor::MiddleCenter);
  panel.SetActive(false);
}

void TrainingLab::ShowPanel() {
  if (takingOver_) EndTakeover();  // a pause ends the recording
  if (const GameController* fight = GameController::Instance.get())
    if (const GameUIController* hud = fight->gameUIController.get()) SetShown(hud->pausePanel, false);
  // Shown before Refresh, which skips the buttons and the focus frame while the panel is hidden.
  SetShown(panel_, true);
  Refresh();
}

void TrainingLab::HidePanel() { SetShown(panel_, false); }

void TrainingLab::StepPanelKeys() {
  // Adding buttonCount_ - 1 steps back without going below zero: with 16 buttons, Up on 0 gives
  // 15, and Down on 15 gives 0. Left acts as Up and Right as Down, so the focus follows the order
  // the buttons were added in, not their place on the panel.
  if (buttonCount_ == 0 || !panel_ || !panel_->activeSelf()) return;
  if (engine::Input::GetKeyDown(Key::Up) || engine::Input::GetKeyDown(Key::Left))
    focus_ = (focus_ + buttonCount_ - 1) % buttonCount_;
  if (engine::Input::GetKeyDown(Key::Down) || engine::Input::GetKeyDown(Key::Right)) focus_ = (focus_ + 1) % buttonCount_;
  if (engine::Input::GetKeyDown(Key::Return) || engine::Input::GetKeyDown(Key::A))
    if (engine::Button* b = buttons_[focus_].button.get()) b->Click();
}

// --- What the pieces say --------------------------------------------------------------------

void TrainingLab::ShowMove(const Side& side, int stateIndex) {
  const MoveFrames* frames = side.moves.Of(stateIndex);
  const engine::Animator* animator = side.fighter ? side.fighter->animator.get() : nullptr;
  // A state without strike frames leaves the last move's line standing, so it can still be read
  // once the fighter is idle.
  if (!frames || !animator || !animator->controller()) return;
  char line[128];
  std::snprintf(line, sizeof line, "%s %s:  %d start-up  \xC2\xB7  %d active  \xC2\xB7  %d recovery",
                &side == &sides_[0] ? "YOU" : "DUMMY",
                animator->controller()->states[static_cast<std::size_t>(stateIndex)].name.c_str(), frames->startUp,
                frames->active, frames->recovery);
  moveText_->SetText(line);
}

void TrainingLab::ShowExchange() {
  const auto& exchange = meter_.lastExchange();
  // The closing tick tells one exchange from the next, so the text is set once and not each frame.
  // The sign is part of the text: +5 ON HIT, -3 ON BLOCK, +0 WHIFF; a level exchange takes the
  // same colour as a lead.
  if (!exchange || exchange->tick == shownExchangeTick_) return;
  shownExchangeTick_ = exchange->tick;
  const char* outcome = exchange->outcome == FrameMeter::Outcome::Hit     ? "ON HIT"
                        : exchange->outcome == FrameMeter::Outcome::Block ? "ON BLOCK"
                                                                          : "WHIFF";
  char line[64];
  std::snprintf(line, sizeof line, "%+d %s", exchange->advantage, outcome);
  advantageText_->SetText(line);
  advantageText_->color = exchange->advantage >= 0 ? lab_palette::kSky : lab_palette::kOrange;
}

void TrainingLab::ShowInputs() {
  // Only the newest entry's hold grows from tick to tick; the rest move down on a change.
  const InputLog::Entry* newest = inputs_.At(0);
  const int newestTicks = newest ? newest->ticks : 0;
  if (inputs_.changes() == shownChanges_ && newestTicks == shownNewestTicks_) return;
  // An unchanged count means the same entries in the same rows, so row 0 is enough. At the hold's
  // cap the ticks stop changing as well, and the early return above ends the rewriting.
  const int rows = inputs_.changes() == shownChanges_ ? 1 : InputLog::kEntries;
  shownChanges_ = inputs_.changes();
  shownNewestTicks_ = newestTicks;
  for (int i = 0; i < rows; ++i) {
    char line[48] = "";
    if (const InputLog::Entry* e = inputs_.At(i)) InputLog::Describe(*e, line, sizeof line);
    if (engine::Text* row = inputRows_[static_cast<std::size_t>(i)].get()) {
      row->SetText(line);
      row->color = i == 0 ? lab_palette::kYellow : lab_palette::kWhite;
    }
  }
}

void TrainingLab::Refresh() {
  if (!open_) return;
  const bool running = !(arena_ && arena_->state() == GameState::Paused);
  SetShown(meterPanel_, meterShown_);
  SetShown(inputPanel_, inputsShown_);
  SetShown(legendPanel_, boxes_);
  const DummyBehaviour behaviour = dummy_ ? dummy_->behaviour() : DummyBehaviour::Stand;
  const bool badge = running && (takingOver_ || behaviour == DummyBehaviour::Playback);
  SetShown(recordBadge_, badge);
  if (badge && dummy_) {
    char line[80];
    const float seconds = static_cast<float>(dummy_->tick()) / kTicksPerSecond;
    if (takingOver_)
      std::snprintf(line, sizeof line, "\xE2\x97\x8F REC %.1f / 10 s  \xC2\xB7  pause to stop", static_cast<double>(seconds));
    else
      std::snprintf(line, sizeof line, "PLAYBACK %.1f / %.1f s", static_cast<double>(seconds),
                    static_cast<double>(static_cast<float>(dummy_->recording().ticks) / kTicksPerSecond));
    recordText_->SetText(line);
  }

  for (std::size_t i = 0; i < 2; ++i) {
    const engine::Animator* a = sides_[i].fighter ? sides_[i].fighter->animator.get() : nullptr;
    const int state = a && a->controller() ? a->controller()->FindState(a->GetCurrentStateName()) : -1;
    // Both fighters share moveText_, so it is written on a change of state and not each frame, or
    // the dummy's move would cover the player's. When both enter a striking state in one frame,
    // the dummy's line, written second, stays.
    if (state != lastState_[i]) {
      lastState_[i] = state;
      ShowMove(sides_[i], state);
    }
  }
  ShowExchange();

  if (inputsShown_) ShowInputs();

  if (!panel_ || !panel_->activeSelf()) return;
  buttons_[boxesButton_].selected = boxes_;
  buttons_[meterButton_].selected = meterShown_;
  buttons_[inputsButton_].selected = inputsShown_;
  for (std::size_t i = 0; i < kDummyBehaviourCount; ++i)
    buttons_[firstBehaviourButton_ + i].selected = static_cast<std::size_t>(behaviour) == i;
  for (std::size_t i = 0; i < buttonCount_; ++i) {
    PanelButton& b = buttons_[i];
    engine::Image* image = b.image.get();
    if (!image || i >= buttonCount_ - 2) continue;  // RESUME and QUIT keep their colours
    image->color = b.selected ? lab_palette::kOrange : kButtonColor;
    if (engine::Text* label = image->gameObject().GetComponentInChildren<engine::Text>())
      label->color = b.selected ? kDarkText : lab_palette::kWhite;
  }
  if (engine::Image* frame = focusFrame_.get())
    if (const engine::Image* focused = buttons_[focus_].image.get()) {
      const auto* at = focused->gameObject().GetComponent<engine::RectTransform>();
      auto* rect = frame->gameObject().GetComponent<engine::RectTransform>();
      rect->anchoredPosition = at->anchoredPosition;
      rect->sizeDelta = at->sizeDelta + glm::vec2(20.0f);
    }
}

void TrainingLab::VisitFields(engine::FieldVisitor& v) {
  // Offers Open under its name, which lets the lab be opened in a fight that Start left alone.
  v.Operation<&TrainingLab::Open>("Open", this);
}

}  // namespace tempest::game
