#include "engine/render/art/art_library.h"

#include "engine/core/log.h"

namespace tempest::engine::art {

void ArtLibrary::AddStartUpPainter(Painter painter) { startUp_.push_back(std::move(painter)); }

void ArtLibrary::AddCharacterPainter(std::string character, Painter painter) {
  for (const auto& [name, existing] : characters_) {
    if (name != character) continue;
    Log("Art: character " + character + " was given two painters; keeping the first");
    return;
  }
  characters_.emplace_back(std::move(character), std::move(painter));
}

void ArtLibrary::PaintStartUp() {
  images_.clear();
  painted_.clear();
  for (const Painter& paint : startUp_) paint(images_);
}

bool ArtLibrary::EnsureCharacter(std::string_view name, std::vector<std::string>* added) {
  if (HasCharacter(name)) return true;
  const Painter* paint = CharacterPainter(name);
  if (!paint) return false;
  ImageMap made;
  (*paint)(made);
  AddCharacter(name, std::move(made), added);
  return true;
}

const ArtLibrary::Painter* ArtLibrary::CharacterPainter(std::string_view name) const {
  for (const auto& [character, paint] : characters_)
    if (character == name) return &paint;
  Log("Art: no character named " + std::string(name) + " to draw");
  return nullptr;
}

void ArtLibrary::AddCharacter(std::string_view name, ImageMap made, std::vector<std::string>* added) {
  for (auto& [imageName, image] : made) {
    if (added) added->push_back(imageName);
    images_.insert_or_assign(imageName, std::move(image));
  }
  painted_.emplace(name);
}

void ArtLibrary::EnsureAllCharacters() {
  for (const auto& [character, paint] : characters_) EnsureCharacter(character);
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
