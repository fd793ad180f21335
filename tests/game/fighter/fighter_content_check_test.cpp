// The content check on a fighter's melee settings: a combo of maxTypeAtk steps needs a damage
// for each step and the jump attack takes entry 2, so a shorter attackDamages fails the check
// at its pointer instead of dealing 0 in the fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/core/log.h"
#include "game/fighter/player_controller.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::game {
namespace {

std::string Fighter(const std::string& melee) {
  return R"({"type": "Template", "root": {"name": "Fighter", "components": [{"type": "PlayerController", )" + melee +
         "}]}}";
}

struct Case {
  const char* melee;
  bool fails;
};
const Case kCases[] = {
    {R"("maxTypeAtk": 3, "attackDamages": [3, 4, 7])", false},
    {R"("maxTypeAtk": 4, "attackDamages": [3, 4, 7, 9, 2])", false},
    {R"("maxTypeAtk": 3, "attackDamages": [3, 4])", true},
    {R"("maxTypeAtk": 5, "attackDamages": [3, 4, 7])", true},
    {R"("maxTypeAtk": 2, "attackDamages": [3, 4])", true},  // no jump attack damage
    {R"("maxTypeAtk": 3)", true},
};

TEST(FighterContentCheck, AttackDamagesShorterThanTheComboOrTheJumpAttackFail) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  registry.RegisterComponent<PlayerController>();
  for (const Case& c : kCases) {
    engine::content_test::TempContent content;
    content.Write("templates/fighter.json", Fighter(c.melee));
    const auto errors = engine::CheckContent(content.root(), nullptr, registry);
    if (!c.fails) {
      EXPECT_TRUE(errors.empty()) << c.melee << ": " << errors.front().ToString();
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.melee;
    EXPECT_EQ(errors[0].file, "templates/fighter.json");
    EXPECT_EQ(errors[0].pointer, "/root/components/0/attackDamages") << c.melee;
  }
  engine::LogRing::SetEcho(true);
}

// The shipped fighters are variants of one base: a variant that lengthens the combo without
// its damages is reported in its own file.
TEST(FighterContentCheck, AVariantIsCheckedWithWhatItInherits) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  registry.RegisterComponent<PlayerController>();
  engine::content_test::TempContent content;
  content.Write("templates/base.json", Fighter(R"("maxTypeAtk": 3, "attackDamages": [3, 4, 7])"));
  content.Write("templates/longer.json", R"({"type": "Template", "base": "templates/base.json",
    "root": {"components": [{"type": "PlayerController", "maxTypeAtk": 4}]}})");
  const auto errors = engine::CheckContent(content.root(), nullptr, registry);
  engine::LogRing::SetEcho(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].ToString(),
            "templates/longer.json /root/components/0/attackDamages: expected at least 4 damages (one for each of "
            "the 4 combo steps of maxTypeAtk; entry 2 is also the jump attack's), found 3");
}

}  // namespace
}  // namespace tempest::game
