/*
 * Hands a web address to SDL_OpenURL and logs SDL's reason when that reports failure.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace tempest::engine {

bool OpenUrlInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log("Could not open " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace tempest::engine
