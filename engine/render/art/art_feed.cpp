/*
 * Moves pictures from an ArtLibrary's painters into a SpriteLibrary, one group at a time. Ensure
 * paints on the calling thread or waits for a job that PaintAhead began, while Ready collects
 * finished jobs without waiting. Workers only run painters and return a map; jobs_, painted_ and
 * the sprites are touched by the calling thread alone, so they need no lock.
 */
#include "engine/render/art/art_feed.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/log.h"

namespace tempest::engine::art {

ArtFeed::ArtFeed(const ArtLibrary& art, SpriteLibrary& sprites) : art_(art), sprites_(sprites) {
  sprites_.SetSource(this);
}

ArtFeed::~ArtFeed() {
  jobs_.clear();  // waits for painters still at work
  sprites_.SetSource(nullptr);
}

void ArtFeed::Ensure(std::string_view group) {
  if (Painted(group)) return;
  const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.group == group; });
  if (job != jobs_.end()) {
    // Copied because erasing the job destroys its name.
    const std::string name = job->group;
    ArtLibrary::ImageMap made = job->images.get();
    jobs_.erase(job);
    TakeIn(name, std::move(made));
    return;
  }
  const ArtLibrary::Painter* paint = art_.PainterOf(group);
  if (!paint) return;
  const auto start = std::chrono::steady_clock::now();
  ArtLibrary::ImageMap made;
  (*paint)(made);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  Log("Art: painted " + std::string(group) + " on first use (" + std::to_string(ms) + " ms)");
  TakeIn(std::string(group), std::move(made));
}

// A name given twice starts one job, as the second finds the first in jobs_. The launch policy
// matters: a deferred future would never look finished to Ready. Each job holds its own copy of
// the painter.
void ArtFeed::PaintAhead(const std::vector<std::string>& groups) {
  for (const std::string& group : groups) {
    const bool underWay = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.group == group; });
    if (underWay || Painted(group)) continue;
    if (const ArtLibrary::Painter* paint = art_.PainterOf(group))
      jobs_.push_back({group, std::async(std::launch::async, [paint = *paint] {
                         ArtLibrary::ImageMap made;
                         paint(made);
                         return made;
                       })});
  }
}

bool ArtFeed::Ready() {
  // TakeIn calls the hook while erase_if is still walking jobs_, so the hook must not start jobs
  // or take them in.
  std::erase_if(jobs_, [this](Job& job) {
    if (job.images.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    TakeIn(job.group, job.images.get());
    return true;
  });
  return jobs_.empty();
}

void ArtFeed::Supply(std::string_view name) {
  if (const std::string* group = art_.GroupOf(name)) Ensure(*group);
}

void ArtFeed::Resupply() {
  // Finished jobs are taken in first; those still running stay in jobs_ and reach the atlas later.
  Ready();
  for (const std::string& group : painted_) {
    const ArtLibrary::Painter* paint = art_.PainterOf(group);
    if (!paint) continue;
    ArtLibrary::ImageMap made;
    (*paint)(made);
    for (const auto& [name, image] : made) sprites_.Refill(name, image);
  }
}

void ArtFeed::TakeIn(const std::string& group, ArtLibrary::ImageMap made) {
  painted_.insert(group);
  sprites_.AddImages(std::move(made));
  if (afterTakeIn_) afterTakeIn_();
}

}  // namespace tempest::engine::art
