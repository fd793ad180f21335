#include "game/match/match.h"
#include "game/fighter/fighter.h"
#include "engine/physics/body.h"

#include "game/data/roster.h"
#include "game/game_content.h"
#include "game/art/stage.h"
