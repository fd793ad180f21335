#pragma once
// The buttons that open one of the game's pages: the store listing (to rate the game), the video
// channel and the social page. Each address is a scene setting; one that is no plain web
// address opens nothing (the link service says why in the log).
#include <string>

#include "engine/content/named_ref.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace tempest::game {

/// RateAppGooglePlay: `rateButton` opens the game's store listing, bound on the first frame.
class RateAppGooglePlay : public engine::ComponentOf<RateAppGooglePlay> {
 public:
  static constexpr const char* kTypeName = "RateAppGooglePlay";

  engine::Ref<engine::Button> rateButton;
  /// The listing's address up to its identifier ("https://store.example/store/apps/details?id=").
  std::string storeUrl;

  void VisitFields(engine::FieldVisitor& v) override;
  void Start() override;
  /// Opens the store listing with the app's identifier encoded into it.
  void OnRateButtonClick();
};

/// OpenYouTubeLink: `button` opens the game's video channel, bound on the first frame.
class OpenYouTubeLink : public engine::ComponentOf<OpenYouTubeLink> {
 public:
  static constexpr const char* kTypeName = "OpenYouTubeLink";

  engine::Ref<engine::Button> button;
  std::string channelUrl;

  void VisitFields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnButtonClick();
};

/// LeaderBoardButton: a click sound, and the game's social page after one (both bound as content).
class LeaderBoardButton : public engine::ComponentOf<LeaderBoardButton> {
 public:
  static constexpr const char* kTypeName = "LeaderBoardButton";

  /// Set on the first frame; reads as none once it is destroyed.
  inline static engine::Ref<LeaderBoardButton> instance;

  engine::AudioClipRef clickSound{"clickSound"};
  std::string socialUrl;

  void VisitFields(engine::FieldVisitor& v) override;
  void Start() override;
  /// Plays the click sound.
  void Click();
  /// Plays the click sound, then opens the social page.
  void FaceBook();
};

}  // namespace tempest::game
