#pragma once
// SpiningManager: the prize wheel. A spin is bought with coins or earned with a rewarded video;
// the wheel turns at full speed for one of its authored durations, slows along its curve in
// the last second, and pays the segment it rests on. Closing the panel mid-spin plays the spin
// out at once, so the award is never lost and never doubled.
#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/curve.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/character_list_config.h"
#include "game/data/reward_info.h"
#include "game/economy/spin_reward.h"
#include "game/store/player_data.h"

namespace tempest::engine {
class AudioSource;
class Button;
}  // namespace tempest::engine

namespace tempest::game {

/// Turns its own object (the wheel); the segment labels are its children, placed round it.
class SpiningManager : public engine::ComponentOf<SpiningManager> {
 public:
  static constexpr const char* kTypeName = "SpiningManager";
  /// How long a spin lasts when no duration is authored.
  static constexpr float kFallbackSpinSeconds = 4.0f;
  /// The longest a spin lasts, whatever is authored (closing the panel plays it out at once).
  static constexpr float kMaxSpinSeconds = 30.0f;

  /// The wheel's angle at rest after the last award, whole degrees.
  std::int32_t finalAngle = 0;
  /// The number of segments.
  std::int32_t section = 8;
  /// Degrees per segment.
  float totalAngle = 0.0f;
  bool isSpinning = false;
  /// Degrees per second now.
  float currSpeed = 0.0f;
  /// The speed's share of maxSpeed over the spin (0 to 1), applied in its last second.
  engine::Curve spinCurve;
  float spinTime = 0.0f;
  float currTime = 0.0f;
  /// Degrees per second at full speed.
  float maxSpeed = 720.0f;
  /// How far from the wheel's centre the segment labels sit, canvas units.
  float labelRadius = 150.0f;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> videoSpinButton;
  engine::Ref<engine::Button> coinSpinButton;
  /// The panel that holds the wheel; closing hides it.
  engine::Ref<engine::GameObject> spinPanel;
  /// Each segment's reward, segment 0 first.
  std::vector<engine::AssetRef<SpinRewardConfig>> listRewardConfig;
  /// Each segment's label, in the same order.
  std::vector<engine::Ref<SpinReward>> listSpinReward;
  /// The wallet.
  engine::AssetRef<PlayerData> playerData;
  /// The characters a CHARACTER segment may give: its value is the character's place there.
  engine::AssetRef<CharacterListConfig> listCharacterConfig;
  /// Coins a bought spin costs.
  std::int32_t spinPrice = 100;
  /// The possible spin durations, seconds; a spin picks one at random.
  std::vector<float> timeSpins;
  engine::AudioClipRef clickSound{"clickSound"};
  engine::AudioClipRef coinPay{"coinPay"};
  engine::AudioClipRef coinSound{"coin"};
  engine::AudioClipRef claimReward{"claimReward"};

  /// The coin button: takes spinPrice coins, stores the wallet at once, and spins; with too
  /// few coins only clicks.
  void SpinWithCoins();
  /// The video button: asks for a rewarded video, answered by Getreward.
  void SpinWithVideo();
  /// The rewarded video's answer: watched spins for free; otherwise the buttons come back.
  void Getreward(bool obj);
  /// Starts a spin from angle 0; false (logged) when the wheel has no segments.
  bool Spin();
  /// The close button: hides the panel (which settles a spin under way).
  void Close();
  /// Plays the spin under way out to its award at once; false when the award could not be
  /// stored (logged).
  bool Settle();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void VisitFields(engine::FieldVisitor& v) override;
  void CheckFields(engine::ContentIssues& issues) const override;

 private:
  /// False (logged) for a wheel without segments, which cannot spin or be paid for.
  bool HasSegments() const;
  bool Step(float dt);
  bool Award();
  void SetSpinButtons(bool on);
  void PlaceLabels();
  engine::AudioSource* audioSource() const;
  /// The wheel's turn as the player sees it, degrees counter-clockwise from rest.
  float Angle() const;
  void TurnTo(float angle);
};

}  // namespace tempest::game
