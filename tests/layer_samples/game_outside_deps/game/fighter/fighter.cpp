#include "game/fighter/fighter.h"
#include "game/data/roster.h"
#include "game/match/match.h"
