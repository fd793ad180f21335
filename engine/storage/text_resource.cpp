/*
 * Loads a small text file from the resources folder under the assets root, trying a fixed list of
 * extensions in order. The name is checked before a path is built from it. The first candidate
 * that is a regular file settles the result: if it is too large or cannot be read, the load fails
 * instead of going on to the next extension.
 */
#include "engine/storage/text_resource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/storage/log_excerpt.h"

namespace tempest::engine {
namespace {

// Resources are a few kilobytes; anything this large is not one of ours.
constexpr std::uintmax_t kMaxResourceBytes = 16u << 20;
constexpr const char* kExtensions[] = {".xml", ".txt", ".json"};

// A name is one file name inside resources/: nothing that could climb out or pick a folder.
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the zero byte in the set. Two dots are refused anywhere, so "a..b"
  // fails too.
  return !name.empty() &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> LoadTextResource(std::string_view name) {
  if (!IsPlainName(name)) {
    Log("Text resource: refused the name \"" + LogExcerpt(name) + "\" (not a plain file name)");
    return std::nullopt;
  }
  const std::filesystem::path folder = std::filesystem::path(AssetsRoot()) / "resources";
  for (const char* extension : kExtensions) {
    const std::filesystem::path file = folder / (std::string(name) + extension);
    std::error_code ec;
    // A directory with a matching name is passed over just like a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxResourceBytes) {
      Log("Text resource: " + file.string() + " is unreadable or too large");
      return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
      Log("Text resource: cannot read " + file.string());
      return std::nullopt;
    }
    return text;
  }
  Log("Text resource: no resource \"" + LogExcerpt(name) + "\" in " + folder.string());
  return std::nullopt;
}

}  // namespace tempest::engine
