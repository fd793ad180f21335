#include "engine/render/sprite.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
