#include "game/game_content.h"
#include "engine/render/sdl_render_backend.h"
