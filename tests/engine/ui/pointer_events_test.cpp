#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_factory.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tempest::engine {
namespace {

using testing::UiScene;
using Events = std::vector<std::string>;

// Records a trigger's pointer events as "down", "up", "click".
void Record(GameObject* o, Events& out) {
  auto* t = o->GetComponent<EventTrigger>();
  if (!t) t = o->AddComponent<EventTrigger>();
  t->Add(PointerEventType::PointerDown, [&out] { out.push_back("down"); });
  t->Add(PointerEventType::PointerUp, [&out] { out.push_back("up"); });
  t->Add(PointerEventType::PointerClick, [&out] { out.push_back("click"); });
}

TEST_F(UiScene, PressAndReleaseOnTheSameControlIsAClick) {
  GameObject* pad = Box("pad", {300, 300}, {200, 200});
  pad->AddComponent<Image>();
  Events got;
  Record(pad, got);

  script->PointerDown(0, {300, 300});
  Step();
  EXPECT_EQ(got, (Events{"down"}));
  script->PointerMove(0, {350, 320});
  script->PointerUp(0, {350, 320});
  Step();
  EXPECT_EQ(got, (Events{"down", "up", "click"}));

  // Released off the control: it hears the release, but there is no click.
  got.clear();
  script->PointerDown(0, {300, 300});
  script->PointerMove(0, {900, 900});
  script->PointerUp(0, {900, 900});
  Step();
  EXPECT_EQ(got, (Events{"down", "up"}));

  // Down and up within one frame still give all three, in order.
  got.clear();
  Tap({250, 250});
  EXPECT_EQ(got, (Events{"down", "up", "click"}));
}

TEST_F(UiScene, TheTopmostControlTakesThePointerAndChildrenPassItUp) {
  int under = 0, over = 0;
  MakeButton("under", {500, 500}, {300, 300}, &under);
  Button* top = MakeButton("over", {600, 500}, {300, 300}, &over);  // later sibling: on top
  Tap({620, 500});  // inside both
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Tap({400, 500});  // only the lower one
  EXPECT_EQ(under, 1);

  // An icon inside the top button: a tap on it clicks the button.
  GameObject* icon = Box("icon", {150, 150}, {60, 60}, &top->gameObject());
  icon->AddComponent<Image>();
  EXPECT_EQ(&ui->Raycast(glm::vec2(600, 500) / glm::vec2(1920, 1080))->gameObject(), icon);
  Tap({600, 500});
  EXPECT_EQ(over, 2);
  EXPECT_EQ(under, 1);
}

// What lies over a button decides whether a tap on the button clicks it.
TEST_F(UiScene, CoversBlockOrPassAsTheirStateSays) {
  struct Case {
    const char* name;
    bool coverActive;
    bool coverRaycasts;
    bool coverIsButton;
    bool coverInteractable;
    int buttonClicks;
    int coverClicks;
  };
  const Case cases[] = {
      {"inactive panel blocks nothing", false, true, false, true, 1, 0},
      {"image that takes no raycasts", true, false, false, true, 1, 0},
      {"plain image panel blocks", true, true, false, true, 0, 0},
      {"button on top clicks itself", true, true, true, true, 0, 1},
      {"non-interactable button blocks the click", true, true, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0, coverClicks = 0;
    Button* button = MakeButton("button", {960, 540}, {200, 100}, &clicks);
    GameObject* cover = Box("cover", {960, 540}, {1920, 1080});
    cover->AddComponent<Image>()->raycastTarget = c.coverRaycasts;
    if (c.coverIsButton) {
      auto* b = cover->AddComponent<Button>();
      b->onClick.AddListener([&coverClicks] { ++coverClicks; });
      b->SetInteractable(c.coverInteractable);
    }
    cover->SetActive(c.coverActive);
    Tap({960, 540});
    EXPECT_EQ(clicks, c.buttonClicks);
    EXPECT_EQ(coverClicks, c.coverClicks);
    world.Destroy(&button->gameObject());
    world.Destroy(cover);
    Step();
  }
}

TEST_F(UiScene, EntriesAppendedTwiceCallTheirHandlerTwice) {
  GameObject* btn = Box("attack", {200, 200}, {150, 150});
  btn->AddComponent<Image>();
  auto* trigger = btn->AddComponent<EventTrigger>();
  int downs = 0, ups = 0;
  // Binding the same controls twice (as a second SetPlayer does) keeps the first entries.
  for (int bind = 0; bind < 2; ++bind) {
    trigger->Add(PointerEventType::PointerDown, [&downs] { ++downs; });
    trigger->Add(PointerEventType::PointerUp, [&ups] { ++ups; });
  }
  Tap({200, 200});
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

TEST_F(UiScene, ButtonDarkensWhileHeldAndGreysWhenDisabled) {
  Button* b = MakeButton("b", {400, 400}, {200, 200}, nullptr);
  auto* image = b->GetComponent<Image>();
  Step();
  EXPECT_EQ(image->drawColor(), b->normalColor);
  script->PointerDown(0, {400, 400});
  Step();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(image->drawColor(), b->pressedColor);
  script->PointerUp(0, {400, 400});
  Step();
  EXPECT_EQ(image->drawColor(), b->normalColor);
  b->SetInteractable(false);
  EXPECT_EQ(image->drawColor(), b->disabledColor);
}

TEST_F(UiScene, TwoFingersPressTwoControlsAtOnce) {
  Events left, right;
  GameObject* a = Box("charge", {300, 300}, {200, 200});
  GameObject* b = Box("defend", {1600, 300}, {200, 200});
  a->AddComponent<Image>();
  b->AddComponent<Image>();
  Record(a, left);
  Record(b, right);
  script->PointerDown(0, {300, 300});
  script->PointerDown(1, {1600, 300});
  Step();
  script->PointerUp(1, {1600, 300});  // the second finger lets go first
  Step();
  EXPECT_EQ(left, (Events{"down"}));
  EXPECT_EQ(right, (Events{"down", "up", "click"}));
  script->PointerUp(0, {300, 300});
  Step();
  EXPECT_EQ(left, (Events{"down", "up", "click"}));
}

TEST_F(UiScene, MaskHidesWhatLiesOutsideIt) {
  GameObject* view = Box("view", {500, 500}, {200, 200});
  view->AddComponent<Mask>();
  int clicks = 0;
  MakeButton("inside", {100, 100}, {100, 100}, nullptr, view);
  MakeButton("spills", {250, 100}, {200, 100}, &clicks, view);  // x 150..350 in a 200 view
  Tap({580, 500});  // inside the view, on the button
  EXPECT_EQ(clicks, 1);
  Tap({680, 500});  // on the button, past the view's right edge (600)
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, FactoryButtonsTakeTapsThroughTheirLabelAndCooldownPie) {
  Button* skill = ui::CreateButton(*canvasObject, "btnSkill1", {1, 0}, {-200, 200}, {160, 160},
                                   "ui/button_round", "1");
  Image* pie = ui::CreateCooldownOverlay(*skill);
  pie->fillAmount = 0.3f;  // not ready yet
  int downs = 0;
  skill->GetComponent<EventTrigger>()->Add(PointerEventType::PointerDown, [&downs] { ++downs; });
  Tap({1920 - 200, 200});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(pie->gameObject().parent(), &skill->gameObject());
  EXPECT_EQ(skill->gameObject().GetChild(1)->name(), "Text") << "the label is drawn over the pie";

  // The same calls build a template; its copies wake with the layout and no bindings.
  auto tmpl = std::make_unique<GameObject>("PauseMenu");
  tmpl->AddComponent<RectTransform>()->Stretch();
  ui::CreateButton(*tmpl, "resumeBtn", {0.5f, 0.5f}, {0, 0}, {400, 120}, {}, "Resume");
  GameObject* menu = world.Instantiate(*tmpl, canvasObject);
  Button* resume = menu->FindChild("resumeBtn")->GetComponent<Button>();
  int resumes = 0;
  resume->onClick.AddListener([&resumes] { ++resumes; });
  Tap({960, 540});
  EXPECT_EQ(resumes, 1);
}

class ScrollScene : public UiScene {
 protected:
  ScrollScene() {
    // A 400-high view over a 1000-high grid of ten rows, the top row shown first.
    viewObject = Box("view", {500, 500}, {300, 400});
    viewObject->AddComponent<Image>();
    viewObject->AddComponent<Mask>();
    scroll = viewObject->AddComponent<ScrollRect>();
    GameObject* contentObject = world.CreateObject("content");
    contentObject->SetParent(viewObject, false);
    content = contentObject->AddComponent<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0, 1000};
    scroll->content = content;
    for (int row = 0; row < 10; ++row) {
      Button* cell = MakeButton("cell", {150, 1000 - 50 - 100 * row}, {280, 90}, &clicks, contentObject);
      cell->onClick.AddListener([this, row] { lastRow = row; });
    }
  }
  GameObject* viewObject = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
  int lastRow = -1;
};

TEST_F(ScrollScene, DraggingScrollsInsteadOfClickingAndStopsAtTheEnds) {
  // The view spans y 300..700; row 0 sits at the top (650).
  Tap({500, 650});
  EXPECT_EQ(lastRow, 0);
  script->PointerDown(0, {500, 400});
  script->PointerMove(0, {500, 500});
  script->PointerMove(0, {500, 600});
  script->PointerUp(0, {500, 600});
  Step();
  EXPECT_EQ(clicks, 1) << "a drag is not a click";
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200.0f);
  Tap({500, 650});  // rows moved up by two
  EXPECT_EQ(lastRow, 2);

  scroll->ScrollBy({0, 5000});  // far past the end: the last row rests at the bottom
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
  scroll->ScrollBy({0, -5000});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace tempest::engine
