// The shipped tutorial scene, loaded headless as the game loads it: it teaches each kind of
// lesson once, each lesson that unlocks a control points at that control's button, the dialog
// covers no button, and the first message opens a second in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/input_controller.h"
#include "game/data/scene_name.h"
#include "game/game_content.h"
#include "game/tutorial/text_dialog.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"

namespace tempest::game {
namespace {

// Loads the whole game for each test, so the tests check the scene's real wiring, not steps built
// by hand.
class TutorialScene : public ::testing::Test {
 protected:
  TutorialScene() {
    engine::LogRing::SetEcho(false);
    // The log is shared by the whole process; clearing it keeps a message from an earlier test
    // from satisfying Contains.
    engine::LogRing::Clear();
    engine::EngineHostOptions options;
    options.registerContent = RegisterGameContent;
    host_ = std::make_unique<engine::EngineHost>(options);
    host_->LoadScene(SceneName::TutorialScene);
    host_->Tick(false);
  }
  // Turns the echo back on for the tests that run after this one in the same process.
  ~TutorialScene() override { engine::LogRing::SetEcho(true); }

  // The component's object must have a RectTransform, as the result is used unchecked.
  static engine::Rect Box(const engine::Component& c) {
    return c.GetComponent<engine::RectTransform>()->ComputeLayout().Bounds();
  }

  std::unique_ptr<engine::EngineHost> host_;
};

TEST_F(TutorialScene, EachLessonOnceEndingWithTheFarewellAndEachPointsAtItsOwnButton) {
  const TutorialController* tutorial = TutorialController::instance.get();
  ASSERT_NE(tutorial, nullptr);
  const InputController* pad = tutorial->inputController.get();
  ASSERT_NE(pad, nullptr);
  // Indexed by the numeric value of ButtonActive, so the order here must follow that enum. Slot 0
  // stands for no button.
  const engine::Ref<engine::Button> buttonOf[] = {
      nullptr, pad->btnDefend, pad->btnCharge, pad->dashAtkButton, pad->btnAtk, pad->btnTeleport, pad->btnJump};
  std::set<std::string> kinds;
  for (const engine::Ref<TutorialStep>& s : tutorial->listSteps) {
    const TutorialStep* step = s.get();
    ASSERT_NE(step, nullptr);
    SCOPED_TRACE(step->stepName);
    // The insert reports false when a step of the same type was already seen.
    EXPECT_TRUE(kinds.insert(step->TypeName()).second) << "one lesson of each kind";
    const auto gate = static_cast<std::size_t>(step->buttonActive);
    // Only gates 1 to 6 have a button here; a step with any other value is not checked for a
    // target.
    if (gate >= 1 && gate < std::size(buttonOf)) {
      ASSERT_NE(step->targetButonTransform.get(), nullptr);
      // The target is a RectTransform and the table holds Buttons, so they are compared by the
      // object both sit on.
      EXPECT_EQ(&step->targetButonTransform->gameObject(), &buttonOf[gate]->gameObject());
    }
  }
  // With duplicates ruled out above, this also fixes the list at ten steps; adding a lesson means
  // raising it.
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_STREQ(tutorial->listSteps.back()->TypeName(), "EndStep");
}

TEST_F(TutorialScene, TheDialogCoversNoButtonAndTheFirstMessageOpensASecondIn) {
  const TutorialController* tutorial = TutorialController::instance.get();
  ASSERT_NE(tutorial, nullptr);
  // With the constructor's tick this makes 71 frames, about 1.18 s at sixty a second, just past
  // the opening second.
  for (int i = 0; i < 70; ++i) host_->Tick(false);
  EXPECT_TRUE(engine::LogRing::Contains("Step: Welcome"));
  const TextDialog* dialog = tutorial->tutorialTxt.get();
  ASSERT_NE(dialog, nullptr);
  // The dialog must be showing, so that the overlap checks below concern what the player sees.
  ASSERT_TRUE(dialog->gameObject().activeInHierarchy());
  const InputController* pad = tutorial->inputController.get();
  // Includes the three skill buttons, which the table in the test above leaves out.
  for (const engine::Ref<engine::Button>& b : {pad->btnAtk, pad->btnJump, pad->btnCharge, pad->btnDefend, pad->btnTeleport,
                                               pad->dashAtkButton, pad->btnSkill1, pad->btnSkill2, pad->btnSkill3}) {
    SCOPED_TRACE(b->gameObject().name());
    EXPECT_FALSE(Box(*dialog).Overlaps(Box(*b)));
  }
  EXPECT_FALSE(Box(*dialog).Overlaps(Box(*tutorial->moveJoyStick)));
}

}  // namespace
}  // namespace tempest::game
