#include "game/game_content.h"
#include "game/fighter/fighter.h"
