#include "game/fighter/fighter.h"
#include "game/data/roster.h"
#include "engine/render/art/stage.h"
// #include "game/match/match.h" once the match is built
