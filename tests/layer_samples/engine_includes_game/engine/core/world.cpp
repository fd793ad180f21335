#include "engine/core/world.h"
#include "game/data/roster.h"
