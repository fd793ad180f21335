#pragma once
// Contact sheets: every generated image laid out on one labelled PNG, for looking at the art.
#include <string>

#include "engine/render/art/art_library.h"
#include "engine/render/art/image.h"

namespace tempest::game::art {

using engine::art::Image;

/// Writes one image as a PNG; false (and a log line) when the file cannot be written.
bool WritePng(const Image& image, const std::string& pngPath);
/// Lays the images out in rows grouped by name prefix, each scaled to fit a cell and labelled
/// with its name, on a checkerboard that shows transparency; writes it as a PNG.
bool WriteContactSheet(const engine::art::ArtLibrary::ImageMap& images, const std::string& pngPath);

}  // namespace tempest::game::art
