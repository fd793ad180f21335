#pragma once
// MovingSkillHelper: a rushing skill. Game time slows while the fighter runs ahead at a speed of
// real time until it reaches the opponent (then it strikes and runs on slower), the stage's edge
// or its time limit. The fighter's clip plays on real time for the rush and goes back to game
// time at the strike, at the stop and at a knock-down, which also ends the run.
#include <cstdint>
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/skills/ray_targets.h"

namespace tempest::game {

class PlayerController;

class MovingSkillHelper : public engine::ComponentOf<MovingSkillHelper> {
 public:
  static constexpr const char* kTypeName = "MovingSkillHelper";

  /// The run's and the strike's animation states.
  std::string movingState;
  std::string finishState;
  /// The run is under way.
  bool isMoving = false;
  /// Damage of the strike; reach of the detection ray and of the strike.
  float attackDamage = 0.0f;
  float attackLength = 0.0f;
  /// Current run speed, units per real second: maxMoveSpeed until the opponent is reached,
  /// slowMoveSpeed after.
  float moveSpeed = 0.0f;
  float maxMoveSpeed = 0.0f;
  float slowMoveSpeed = 0.0f;
  /// The fighter; the one on the same object when the template names none.
  engine::Ref<PlayerController> playerController;
  /// Real seconds run so far, and the longest run.
  float currentTimeRunning = 0.0f;
  float maxTimeRunning = 0.0f;
  /// Game time scale during the rush; above 0 (checked when the template loads).
  float timeScaleSlow = 0.3f;

  // Animation events.
  /// Slow motion on, full speed, the fighter's clip on real time.
  void StartMoveSkill();
  /// The run starts, in the moving state.
  void ChangeToRun();
  /// The strike on every opponent in reach, each once (1 strong, else light with push-back), with
  /// a spark and a hit sound; time runs normally again and the clip goes back to game time,
  /// whoever was hit.
  void CastSkillAttack(std::int32_t type);
  /// The run ends; the clip goes back to game time. Also when the fighter is knocked down (the
  /// knock-down sets time running normally).
  void StopMoveSkill();
  /// The fighter can be knocked down / cannot.
  void SetSockable();
  void SetUnshockable();

  /// The fighter's clip plays on real time (from StartMoveSkill to the strike, stop or knock-down).
  bool isRushing() const { return rushing_; }

  void Awake() override;
  void Start() override;
  /// The run.
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;
  void CheckFields(engine::ContentIssues& issues) const override;

 private:
  // Back on game time: the fighter's clip and this rush.
  void EndRush();
  void OnMatchPause();
  void OnMatchResume();
  // At the stage's edge: as the fighter's AI sees it, or by the stage's bounds without an AI.
  bool AtEdge(const PlayerController& pc) const;

  bool rushing_ = false;
  RayTargets targets_;
};

}  // namespace tempest::game
