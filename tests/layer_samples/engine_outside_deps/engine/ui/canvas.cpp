#include "engine/ui/canvas.h"
#include "engine/render/sprite.h"
