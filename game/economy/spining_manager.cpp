/*
 * Runs the prize wheel as a small state machine around isSpinning. Both ways to pay end in Spin,
 * which resets the angle and picks a duration; Update then feeds frame times to Step until the
 * time is up and Award pays the segment under the pointer. Settle drives the same Step in a loop,
 * so a spin cut short by closing takes the same path to its award. The angle is kept nowhere but
 * in the object's rotation, which Angle reads and TurnTo writes. The spin buttons are off from the
 * start of a spin, or of a video, until its outcome.
 */
#include "game/economy/spining_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/content/content_error.h"
#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/support/debug_tools.h"
#include "game/economy/economy_ui.h"
#include "game/economy/reward_credit.h"
#include "game/economy/wheel_segments.h"
#include "game/services/game_services.h"

namespace tempest::game {
namespace {

constexpr float kSettleStep = 1.0f / 60.0f;  // a settled spin is played out tick by tick

// The listener keeps a Ref and checks it at each press, because a button may outlive its owner and
// a raw pointer would then dangle.
template <class T>
void OnClick(const engine::Ref<engine::Button>& button, T* owner, void (T::*action)()) {
  if (engine::Button* b = button.get())
    b->onClick.AddListener([self = engine::Ref<T>(owner), action] {
      if (T* t = self.get()) (t->*action)();
    });
}

}  // namespace

void SpiningManager::Start() {
  totalAngle = WheelSegments::Width(section);
  PlaceLabels();
  OnClick(closeButton, this, &SpiningManager::Close);
  OnClick(videoSpinButton, this, &SpiningManager::SpinWithVideo);
  OnClick(coinSpinButton, this, &SpiningManager::SpinWithCoins);
}

void SpiningManager::PlaceLabels() {
  for (std::size_t i = 0; i < listSpinReward.size(); ++i) {
    SpinReward* label = listSpinReward[i].get();
    if (!label) continue;
    // A label needs both a segment and a reward entry. With 8 segments and 10 labels, labels 8 and
    // 9 are hidden.
    const bool onWheel = static_cast<std::int32_t>(i) < section && i < listRewardConfig.size();
    label->gameObject().SetActive(onWheel);
    if (!onWheel) continue;
    label->spinRewardConfig = listRewardConfig[i].get();
    label->SetData();
    // Upright along its spoke, so it reads from the rim inward when it reaches the pointer.
    const float degrees = WheelSegments::LabelAngle(static_cast<std::int32_t>(i), section);
    const float radians = glm::radians(degrees);
    // Angle 0 is the top and angles grow counter-clockwise: with a radius of 150, 0 degrees gives
    // (0, 150) and 90 degrees gives (-150, 0).
    if (auto* rect = label->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = labelRadius * glm::vec2(-std::sin(radians), std::cos(radians));
    label->transform().SetLocalRotation(glm::angleAxis(radians, glm::vec3(0.0f, 0.0f, 1.0f)));
  }
}

// Hiding the panel disables the wheel, and OnDisable settles the spin. Without a panel nothing
// gets disabled, so the spin is settled directly.
void SpiningManager::Close() {
  economy_ui::PlaySound(clickSound, true);
  if (engine::GameObject* panel = spinPanel.get()) panel->SetActive(false);
  else Settle();
}

void SpiningManager::SpinWithCoins() {
  if (isSpinning) return;
  PlayerData* wallet = playerData.get();
  // HasSegments is asked before any coin is taken, so a wheel that cannot spin never charges. It
  // comes last because it logs, which a mere lack of coins should not cause.
  if (!wallet || wallet->Coin() < spinPrice || !HasSegments()) {
    economy_ui::PlaySound(clickSound, true);
    return;
  }
  // The charge is stored before the wheel turns: a spin paid for is never lost or free.
  wallet->SetCoin(AddToBalance(wallet->Coin(), -static_cast<std::int64_t>(spinPrice)));
  RewardCredit::Save();
  economy_ui::PlaySound(coinPay, false);
  Spin();
}

void SpiningManager::SpinWithVideo() {
  if (isSpinning || !HasSegments()) return;
  SetSpinButtons(false);  // one video at a time
  // The answer may come after the wheel is gone, so the callback holds a Ref and does nothing when
  // it is empty.
  GameServices::Ads().ShowRewardedVideo("SpiningManager", [self = engine::Ref<SpiningManager>(this)](RewardedVideoResult r) {
    if (SpiningManager* wheel = self.get()) wheel->Getreward(r == RewardedVideoResult::Earned);
  });
  economy_ui::PlaySound(clickSound, true);
}

void SpiningManager::Getreward(bool obj) {
  if (!obj) {
    SetSpinButtons(true);
    return;
  }
  // OnDisable has already run by then and Update does not run on a disabled wheel, so nothing else
  // would bring this spin to its award.
  if (Spin() && !isActiveAndEnabled()) Settle();  // the panel was closed while the video played
}

bool SpiningManager::HasSegments() const {
  if (section >= 1) return true;
  engine::Log("SpiningManager: a wheel of " + std::to_string(section) + " segments cannot spin");
  return false;
}

bool SpiningManager::Spin() {
  if (!HasSegments()) {
    SetSpinButtons(true);
    return false;
  }
  // Each spin starts from 0, so the last resting place has no influence on the next award.
  TurnTo(0.0f);
  if (engine::AudioSource* sound = audioSource()) sound->Play();
  isSpinning = true;
  currTime = 0.0f;
  currSpeed = maxSpeed;
  if (timeSpins.empty()) {
    engine::Log("SpiningManager: no spin durations; spinning for " + std::to_string(static_cast<int>(kFallbackSpinSeconds)) + " s");
    spinTime = kFallbackSpinSeconds;
  } else {
    const int k = world() ? world()->random().Range(0, static_cast<int>(timeSpins.size()) - 1) : 0;
    // The upper limit also bounds the loop in Settle: 30 s is about 1800 steps of 1/60 s. A
    // duration clamped to 0 is awarded on the first step, with the wheel still at angle 0.
    spinTime = std::clamp(timeSpins[static_cast<std::size_t>(k)], 0.0f, kMaxSpinSeconds);
  }
  SetSpinButtons(false);
  return true;
}

void SpiningManager::Update() {
  if constexpr (kDebugTools) {
    if (engine::Input::GetKeyDown(engine::Key::A)) {  // try the award at another speed
      TurnTo(0.0f);
      if (engine::World* w = world()) w->time().timeScale = 2.0f;
    }
  }
  if (isSpinning) Step(engine::Time().deltaTime);
}

// Advances the spin by dt seconds. The step that reaches spinTime also makes the award and returns
// its result; earlier steps return true.
bool SpiningManager::Step(float dt) {
  if (currTime < spinTime) {
    currTime += dt;
    currSpeed = maxSpeed;
    // The curve is read at the share of the whole spin, not of the last second: in a 4 s spin it
    // is used from 0.75 to 1, and at 3.5 s it is read at 0.875. A spin of 1 s or less follows it
    // from the first step.
    if (currTime > spinTime - 1.0f) currSpeed = maxSpeed * spinCurve.Evaluate(currTime / spinTime);
    TurnTo(Angle() + currSpeed * dt);
  }
  return currTime < spinTime || Award();
}

// Ends because Award clears isSpinning. With no spin under way it does nothing and returns true.
bool SpiningManager::Settle() {
  bool stored = true;
  while (isSpinning) stored = Step(kSettleStep);
  return stored;
}

bool SpiningManager::Award() {
  const float angle = Angle();
  // Rounding can reach 360, which the remainder turns into 0: 359.6 is stored as 0. The segment is
  // found from the unrounded angle, so rounding cannot move the award across a border.
  finalAngle = static_cast<std::int32_t>(std::lround(angle)) % 360;
  const std::int32_t segment = WheelSegments::At(angle, section);
  const SpinRewardConfig* reward =
      segment >= 0 && static_cast<std::size_t>(segment) < listRewardConfig.size() ? listRewardConfig[static_cast<std::size_t>(segment)].get()
                                                                                 : nullptr;
  // Cleared before the payment, because paying can call wallet listeners; one that closes the
  // panel would reach Settle again, which must find no spin left to award.
  isSpinning = false;
  if (engine::AudioSource* sound = audioSource()) sound->Stop();
  SetSpinButtons(true);
  PlayerData* wallet = playerData.get();
  if (!reward || !wallet) {
    engine::Log("SpiningManager: segment " + std::to_string(segment) + " has no reward or no wallet; nothing paid");
    return true;
  }
  engine::Log("Get " + std::to_string(reward->rewardValue) + " " + std::string(engine::EnumToString(reward->rewardType)));
  // Looked up for each type, but Add reads it only for CHARACTER, where the value is a place in
  // the list: 2 means the third character.
  const std::string_view character = RewardCredit::CharacterAt(listCharacterConfig.get(), reward->rewardValue);
  const bool paid = RewardCredit::Add(*wallet, reward->rewardType, reward->rewardValue, character, listCharacterConfig.get());
  economy_ui::PlaySound(reward->rewardType == RewardType::COIN ? coinSound : claimReward, false);
  // False means only that a paid reward could not be stored; when nothing was paid there is
  // nothing to save.
  return !paid || RewardCredit::Save();
}

// The order matters: turning back first would make the remaining steps run on from 0 and stop on
// another segment.
void SpiningManager::OnDisable() {
  Settle();
  TurnTo(0.0f);
}

void SpiningManager::SetSpinButtons(bool on) {
  for (const auto* button : {&videoSpinButton, &coinSpinButton})
    if (engine::Button* b = button->get()) b->SetInteractable(on);
}

float SpiningManager::Angle() const {
  // A quaternion and its negation are the same rotation but can give angles 360 degrees apart: a
  // turn of 270 comes out as 270 or as -90, hence the normalizing.
  const glm::quat q = transform().localRotation();  // a turn about the viewing axis only
  return WheelSegments::Normalized(glm::degrees(2.0f * std::atan2(q.z, q.w)));
}

void SpiningManager::TurnTo(float angle) {
  transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

engine::AudioSource* SpiningManager::audioSource() const { return GetComponent<engine::AudioSource>(); }

// Only authored settings are listed; the state of a running spin, such as isSpinning and currTime,
// is left out. The issue paths in CheckFields use these same names, so rename them together.
void SpiningManager::VisitFields(engine::FieldVisitor& v) {
  v.Field("section", section);
  v.Field("spinCurve", spinCurve);
  v.Field("maxSpeed", maxSpeed);
  v.Field("labelRadius", labelRadius);
  v.Field("closeButton", closeButton);
  v.Field("videoSpinButton", videoSpinButton);
  v.Field("coinSpinButton", coinSpinButton);
  v.Field("spinPanel", spinPanel);
  v.Field("listRewardConfig", listRewardConfig);
  v.Field("listSpinReward", listSpinReward);
  v.Field("playerData", playerData);
  v.Field("listCharacterConfig", listCharacterConfig);
  v.Field("spinPrice", spinPrice);
  v.Field("timeSpins", timeSpins);
  v.Field("clickSound", clickSound);
  v.Field("coinPay", coinPay);
  v.Field("coinSound", coinSound);
  v.Field("claimReward", claimReward);
}

void SpiningManager::CheckFields(engine::ContentIssues& issues) const {
  if (section < 1) issues.Add("/section", "a wheel needs at least one segment");
  // A negative section is raised to 0 before the cast; otherwise it would become a huge size and
  // report missing rewards as well.
  if (listRewardConfig.size() < static_cast<std::size_t>(std::max(section, 0)))
    issues.Add("/listRewardConfig", "fewer rewards than the wheel's " + std::to_string(section) + " segments");
  if (timeSpins.empty()) issues.Add("/timeSpins", "a wheel needs at least one spin duration");
  // The test is a negated range, so a NaN duration is reported too; the check of maxSpeed works
  // the same way.
  for (std::size_t i = 0; i < timeSpins.size(); ++i)
    if (!(timeSpins[i] > 0.0f && timeSpins[i] <= kMaxSpinSeconds))
      issues.Add("/timeSpins/" + std::to_string(i), "a spin lasts more than 0 s and at most " + std::to_string(static_cast<int>(kMaxSpinSeconds)) + " s");
  if (!(maxSpeed > 0.0f)) issues.Add("/maxSpeed", "the wheel must turn");
}

}  // namespace tempest::game
