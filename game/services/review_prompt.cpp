/*
 * Builds the rating dialog in code on a canvas of its own and hands the outcome to one callback.
 * Show creates the canvas, stores the callback in the component it adds there, and wires the stars
 * and the refusal button to Close. Close takes the callback out, destroys the canvas object and
 * calls back last.
 */
#include "game/services/review_prompt.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

namespace tempest::game {
namespace {

// Over the game's canvases, under a rewarded video's.
constexpr int kSortOrder = 900;
constexpr float kStarSize = 130.0f;

}  // namespace

bool ReviewPrompt::Show(Closed closed) {
  engine::World* world = engine::World::Current();
  if (!world) return false;
  using engine::Color;
  engine::GameObject* canvas = engine::ui::CreateCanvas(*world, "ReviewPrompt", kSortOrder);
  world->DontDestroyOnLoad(canvas);
  auto* prompt = canvas->AddComponent<ReviewPrompt>();
  prompt->closed_ = std::move(closed);
  const engine::Ref<ReviewPrompt> self(prompt);
  const glm::vec2 centre(0.5f, 0.5f);
  engine::ui::CreateImage(*canvas, "Screen", centre, {0, 0}, {4000, 4000}, {}, Color(0.02f, 0.03f, 0.08f, 0.8f));
  engine::GameObject& card = engine::ui::CreateImage(*canvas, "Card", centre, {0, 10}, {1000, 640}, "ui/panel")->gameObject();
  engine::ui::CreateText(card, "Title", {0.5f, 1.0f}, {0, -90}, {920, 90}, "Enjoying Tempest Duel?", 60);
  engine::ui::CreateText(card, "Note", centre, {0, 110}, {920, 70}, "Tap a star to rate it on the store", 36,
                         engine::TextAnchor::MiddleCenter, Color(0.85f, 0.88f, 1.0f));
  for (int star = 1; star <= kStars; ++star) {
    // Counts from the middle star so the row stays centred: the pitch is 130 + 24 = 154, which
    // puts star 1 at -308, star 3 at 0 and star 5 at 308.
    const float x = (static_cast<float>(star) - 3.0f) * (kStarSize + 24.0f);
    engine::Button* button = engine::ui::CreateButton(card, "Star" + std::to_string(star), centre, {x, -5},
                                                      {kStarSize, kStarSize}, "ui/star_filled");
    button->onClick.AddListener([self, star] {
      if (self) self->Close(star);
    });
  }
  engine::Button* later = engine::ui::CreateButton(card, "NotNowButton", {0.5f, 0.0f}, {0, 95}, {340, 110},
                                                   "ui/button_rect/blue", "Not now", 40);
  later->onClick.AddListener([self] {
    if (self) self->Close(0);
  });
  return true;
}

void ReviewPrompt::Close(int stars) {
  // An empty closed_ marks a dialog already answered, so a second tap before the object is gone
  // does nothing.
  if (!closed_) return;
  // Kept in a local because it is called after Destroy; closed_ is then emptied by hand, since a
  // moved-from std::function has no specified content.
  Closed closed = std::move(closed_);
  closed_ = nullptr;
  world()->Destroy(&gameObject());
  closed(stars);
}

}  // namespace tempest::game
