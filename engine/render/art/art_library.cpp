/*
 * Looks up which group paints a picture and which painter a group has, by walking groups_ in the
 * order added. Ensure runs a painter into a local map, moves the results into images_ and records
 * the group in painted_. Clear empties both together, so Has never claims a group whose pictures
 * are gone.
 */
#include "engine/render/art/art_library.h"

#include "engine/core/log.h"

namespace tempest::engine::art {

void ArtLibrary::AddGroup(std::string group, std::vector<std::string> covers, Painter painter) {
  for (const Group& existing : groups_) {
    if (existing.name != group) continue;
    Log("Art: group " + group + " was given two painters; keeping the first");
    return;
  }
  groups_.push_back({std::move(group), std::move(covers), std::move(painter)});
}

// With covers "ui/" and "ui/menu/", the name "ui/menu/ok" goes to the second; of equal covers in
// two groups the earlier wins. The pointer leads into groups_, so a later AddGroup may invalidate
// it.
const std::string* ArtLibrary::GroupOf(std::string_view imageName) const {
  const std::string* best = nullptr;
  std::size_t bestLength = 0;
  for (const Group& group : groups_)
    for (const std::string& cover : group.covers) {
      const bool names = cover.ends_with('/') ? imageName.starts_with(cover) : imageName == cover;
      if (names && cover.size() > bestLength) {
        best = &group.name;
        bestLength = cover.size();
      }
    }
  return best;
}

const ArtLibrary::Painter* ArtLibrary::PainterOf(std::string_view group) const {
  for (const Group& g : groups_)
    if (g.name == group) return &g.painter;
  Log("Art: no group named " + std::string(group) + " to paint");
  return nullptr;
}

std::vector<std::string> ArtLibrary::Groups() const {
  std::vector<std::string> names;
  names.reserve(groups_.size());
  for (const Group& g : groups_) names.push_back(g.name);
  return names;
}

bool ArtLibrary::Ensure(std::string_view group, std::vector<std::string>* added) {
  // `added` receives nothing for a group painted earlier.
  if (Has(group)) return true;
  const Painter* paint = PainterOf(group);
  if (!paint) return false;
  ImageMap made;
  (*paint)(made);
  for (auto& [name, image] : made) {
    if (added) added->push_back(name);
    // A name that two groups both make ends up with the picture painted last.
    images_.insert_or_assign(name, std::move(image));
  }
  painted_.emplace(group);
  return true;
}

void ArtLibrary::PaintAll() {
  for (const Group& g : groups_) Ensure(g.name);
}

void ArtLibrary::Clear() {
  images_.clear();
  painted_.clear();
}

const Image* ArtLibrary::Find(std::string_view name) const {
  auto it = images_.find(name);
  if (it != images_.end()) return &it->second;
  Log("Art: no image named " + std::string(name));
  return nullptr;
}

std::size_t ArtLibrary::PixelCount() const {
  std::size_t n = 0;
  for (const auto& [name, image] : images_) n += image.pixels.size();
  return n;
}

}  // namespace tempest::engine::art
