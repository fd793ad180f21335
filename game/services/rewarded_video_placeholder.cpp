#include "game/services/rewarded_video_placeholder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::game {

void RewardedVideoPlaceholder::Show(RewardedVideoResult answer, float seconds, AdService::RewardedVideoDone done) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Log("Rewarded video: no game running to show it in");
    if (done) done(RewardedVideoResult::Unavailable);
    return;
  }
  engine::GameObject* object = world->CreateObject("RewardedVideo");
  world->DontDestroyOnLoad(object);
  auto* video = object->AddComponent<RewardedVideoPlaceholder>();
  // Nothing to show when none is available: the answer still waits for the next frame.
  video->answer_ = answer;
  video->secondsLeft_ = answer == RewardedVideoResult::Unavailable ? 0.0f : seconds;
  video->askedOnFrame_ = world->time().frameCount;
  video->done_ = std::move(done);
}

void RewardedVideoPlaceholder::Update() {
  if (!done_ || world()->time().frameCount <= askedOnFrame_) return;
  secondsLeft_ -= world()->time().unscaledDeltaTime;
  if (secondsLeft_ <= 0.0f) Answer(answer_);
}

void RewardedVideoPlaceholder::Skip() {
  if (done_) Answer(RewardedVideoResult::Declined);
}

void RewardedVideoPlaceholder::OnDestroy() {
  // Removed before it ended (the game is closing): the caller still hears, as from a network
  // that lost the video.
  if (done_) Answer(RewardedVideoResult::Unavailable);
}

void RewardedVideoPlaceholder::Answer(RewardedVideoResult result) {
  AdService::RewardedVideoDone done = std::move(done_);
  done_ = nullptr;
  if (engine::World* w = world(); w && !gameObject().isBeingDestroyed()) w->Destroy(&gameObject());
  done(result);
}

}  // namespace tempest::game
