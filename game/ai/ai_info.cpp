/*
 * Maps a difficulty to its record's path, lists the record's tunable fields and repairs values
 * that are out of bounds. The field list in VisitFields serves whatever visitor is passed in, and
 * AfterLoad runs it once more with a RangeCheck. That pass corrects single values in place; only
 * then does AfterLoad compare the minimum and maximum pairs. Each correction adds an issue
 * carrying the field's name as its path, so loading goes on with a usable value.
 */
#include "game/ai/ai_info.h"

#include <string>
#include <string_view>
#include <utility>

namespace tempest::game {
namespace {

// Trims the six decimals std::to_string writes: 0.350000 becomes 0.35, and 3.000000 becomes "3."
// and then 3. The decimal point stops the zero stripping, so 10.000000 keeps its own zero and
// gives 10.
std::string Number(float f) {
  std::string s = std::to_string(f);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Walks the record's own declaration, so a field added later is checked without a second list.
class RangeCheck : public engine::FieldVisitor {
 public:
  explicit RangeCheck(engine::ContentIssues& issues) : issues_(issues) {}

  void VisitFloat(const char* name, float& f) override {
    // A string_view must not be built from a null pointer, so a missing name becomes empty and
    // falls under the plain "0 or more" rule.
    const std::string_view n(name ? name : "");
    if (n == "minX" || n == "maxX") return;  // edges lie on either side of the stage's middle
    // The name's prefix alone selects the 0 to 1 rule, so a chance field named otherwise would
    // have no upper limit.
    if (n.starts_with("percent")) {
      if (f >= 0.0f && f <= 1.0f) return;
      // The nearer bound is kept: -0.2 becomes 0 and 1.4 becomes 1.
      const float kept = f < 0.0f ? 0.0f : 1.0f;
      issues_.Add("/" + std::string(n), "expected a chance from 0 to 1, found " + Number(f) + "; " +
                                            Number(kept) + " used");
      f = kept;
    } else if (f < 0.0f) {
      issues_.Add("/" + std::string(n), "expected 0 or more, found " + Number(f) + "; 0 used");
      f = 0.0f;
    }
  }
  void VisitInt(const char* name, std::int32_t& i) override {
    if (i >= 0) return;
    issues_.Add("/" + std::string(name ? name : ""), "expected 0 or more, found " + std::to_string(i) + "; 0 used");
    i = 0;
  }

 private:
  engine::ContentIssues& issues_;
};

}  // namespace

const char* AIInfo::PathFor(BotLevel level) {
  switch (level) {
    case BotLevel::EASY: return kEasyPath;
    case BotLevel::HARD: return kHardPath;
    default: return kNormalPath;
  }
}

// These strings also steer RangeCheck, which matches minX, maxX and the percent prefix; renaming
// one can change the rule its field is held to.
void AIInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("atkViewLength", atkViewLength);
  v.Field("minX", minX);
  v.Field("maxX", maxX);
  v.Field("maxTimeChangeDirection", maxTimeChangeDirection);
  v.Field("minDangerDistance", minDangerDistance);
  v.Field("maxDangerDistance", maxDangerDistance);
  v.Field("chargeSpeed", chargeSpeed);
  v.Field("enemyChargeSpeed", enemyChargeSpeed);
  v.Field("dashAtkDistance", dashAtkDistance);
  v.Field("closeDistance", closeDistance);
  v.Field("timeAfterSkill", timeAfterSkill);
  v.Field("dangerDistance", dangerDistance);
  v.Field("jumpbackDistance", jumpbackDistance);
  v.Field("idleCooldown", idleCooldown);
  v.Field("delaySwitchDirectionAttack", delaySwitchDirectionAttack);
  v.Field("delaySwitchDirectionSkill", delaySwitchDirectionSkill);
  v.Field("delayChangeBehaviourAfterRunaway", delayChangeBehaviourAfterRunaway);
  v.Field("percentDefend", percentDefend);
  v.Field("percentUseSKillIfAvailable", percentUseSKillIfAvailable);
  v.Field("percentDefendSpecialSkill", percentDefendSpecialSkill);
  v.Field("percentDashAtk", percentDashAtk);
  v.Field("percentDogleSkill", percentDogleSkill);
  v.Field("percentUseSkillWhileEnemyUnGetDamage", percentUseSkillWhileEnemyUnGetDamage);
  v.Field("percentTeleportWhenTouchEdge", percentTeleportWhenTouchEdge);
  v.Field("percentJumpWhenTouchEdge", percentJumpWhenTouchEdge);
  v.Field("percentChargeWhenTouchEdge", percentChargeWhenTouchEdge);
  v.Field("percentJumpBackInIdle", percentJumpBackInIdle);
  v.Field("percentChargeWhileIdle", percentChargeWhileIdle);
  v.Field("percentMoveBackInIdle", percentMoveBackInIdle);
  v.Field("percentJumpWhileRunAway", percentJumpWhileRunAway);
  v.Field("delayTimeAfterTeleport", delayTimeAfterTeleport);
  v.Field("struggleTapsPerSecond", struggleTapsPerSecond);
}

void AIInfo::AfterLoad(engine::ContentIssues& issues) {
  RangeCheck check(issues);
  // Runs before the pairs are compared, since clamping can change their order: a minDangerDistance
  // of 5 with a maxDangerDistance of -1 becomes 5 and 0, then is swapped to 0 and 5.
  VisitFields(check);
  if (minX > maxX) {
    // The message is built before the swap so that it shows the values as found.
    issues.Add("/minX", "expected minX (" + Number(minX) + ") at most maxX (" + Number(maxX) + "); swapped");
    std::swap(minX, maxX);
  }
  if (minDangerDistance > maxDangerDistance) {
    issues.Add("/minDangerDistance", "expected minDangerDistance (" + Number(minDangerDistance) +
                                         ") at most maxDangerDistance (" + Number(maxDangerDistance) + "); swapped");
    std::swap(minDangerDistance, maxDangerDistance);
  }
}

}  // namespace tempest::game
