/*
 * Connects scene buttons to web pages through the installed link service. Two of the components
 * attach their own click listener in Start, while the third offers its methods as named operations
 * for content to call. Each address comes from a visited field and is checked by the link service
 * when it is opened.
 */
#include "game/services/link_buttons.h"

#include "engine/content/field_visitor.h"
#include "game/audio/sound_manager.h"
#include "game/services/game_services.h"
#include "game/services/web_link.h"

namespace tempest::game {
namespace {

// Calls `open` on `owner` when `button` is clicked, for as long as `owner` lives.
template <class Owner>
void BindClick(engine::Ref<engine::Button>& button, Owner* owner, void (Owner::*open)()) {
  engine::Button* b = button.get();
  // A scene may leave the button unset; the component then binds nothing.
  if (!b) return;
  // The listener holds a Ref, not the raw pointer, because the button can outlive the owner; a
  // click after that does nothing.
  b->onClick.AddListener([self = engine::Ref<Owner>(owner), open] {
    if (Owner* o = self.get()) (o->*open)();
  });
}

}  // namespace

void RateAppGooglePlay::VisitFields(engine::FieldVisitor& v) {
  v.Field("rateButton", rateButton);
  v.Field("storeUrl", storeUrl);
  v.Operation<&RateAppGooglePlay::OnRateButtonClick>("OnRateButtonClick", this);
}

void RateAppGooglePlay::Start() { BindClick(rateButton, this, &RateAppGooglePlay::OnRateButtonClick); }

void RateAppGooglePlay::OnRateButtonClick() {
  // No link is opened when none can be built from the store address and the identifier.
  if (const std::optional<std::string> link = StoreListingLink(storeUrl, kApplicationIdentifier))
    GameServices::Links().OpenURL(*link);
}

void OpenYouTubeLink::VisitFields(engine::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("channelUrl", channelUrl);
  v.Operation<&OpenYouTubeLink::OnButtonClick>("OnButtonClick", this);
}

void OpenYouTubeLink::Start() { BindClick(button, this, &OpenYouTubeLink::OnButtonClick); }

void OpenYouTubeLink::OnButtonClick() { GameServices::Links().OpenURL(channelUrl); }

void LeaderBoardButton::VisitFields(engine::FieldVisitor& v) {
  v.Field("clickSound", clickSound);
  v.Field("socialUrl", socialUrl);
  v.Operation<&LeaderBoardButton::Click>("Click", this);
  v.Operation<&LeaderBoardButton::FaceBook>("FaceBook", this);
}

// With several copies in a scene, the last one to start is the one found here.
void LeaderBoardButton::Start() { instance = this; }

void LeaderBoardButton::Click() {
  // Without a sound manager the click is silent, and FaceBook still opens its page.
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->MakeNormalSound(clickSound, false);
}

void LeaderBoardButton::FaceBook() {
  Click();
  GameServices::Links().OpenURL(socialUrl);
}

}  // namespace tempest::game
