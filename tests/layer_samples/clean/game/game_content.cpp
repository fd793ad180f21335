#include "game/fighter/fighter.h"
#include "engine/platform/window.h"
