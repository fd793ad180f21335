#pragma once
// ArtFeed: paints a run's art group by group into its sprite atlas, when a sprite of a group is
// first asked for or ahead on worker threads; painted pictures go into the atlas and no CPU copy
// of them stays behind.
#include <functional>
#include <future>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/art_library.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine::art {

class ArtFeed : public SpriteSource {
 public:
  /// Feeds `sprites` from the painters of `art`: becomes the sprites' source until it goes.
  ArtFeed(const ArtLibrary& art, SpriteLibrary& sprites);
  /// Waits for the painters still at work.
  ~ArtFeed() override;
  ArtFeed(const ArtFeed&) = delete;
  ArtFeed& operator=(const ArtFeed&) = delete;

  /// Paints a group now unless it is painted; one under way on a worker is waited for.
  void Ensure(std::string_view group);
  /// Starts painting, each on a worker thread, the groups neither painted nor under way; Ready
  /// or a first use takes them in.
  void PaintAhead(const std::vector<std::string>& groups);
  /// True when no painting is under way; the groups finished since the last call are taken in
  /// first, on the calling (main) thread.
  bool Ready();
  /// Called after each group is taken into the atlas (the renderer uploads it there and then).
  void SetAfterTakeIn(std::function<void()> hook) { afterTakeIn_ = std::move(hook); }
  /// True when the group's pictures are in the atlas.
  bool Painted(std::string_view group) const { return painted_.find(group) != painted_.end(); }

  bool Covers(std::string_view name) const override { return art_.GroupOf(name) != nullptr; }
  /// Paints the group of that name unless painted (a name it did not make stays missing).
  void Supply(std::string_view name) override;
  /// Paints every painted group again into the atlas (its pixels went with the last renderer).
  void Resupply() override;

 private:
  struct Job {
    std::string group;
    std::future<ArtLibrary::ImageMap> images;
  };
  void TakeIn(const std::string& group, ArtLibrary::ImageMap made);

  const ArtLibrary& art_;
  SpriteLibrary& sprites_;
  std::set<std::string, std::less<>> painted_;
  std::vector<Job> jobs_;
  std::function<void()> afterTakeIn_;
};

}  // namespace tempest::engine::art
