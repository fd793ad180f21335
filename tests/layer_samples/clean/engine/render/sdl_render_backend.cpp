#include "engine/render/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include "engine/platform/window.h"
