#include "engine/platform/window.h"

#include <SDL.h>
#include "engine/core/world.h"
