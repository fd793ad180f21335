#include "game/match/damage_counter.h"

namespace tempest::game {

void DamageCounter::Counting() { ++countingStarts_; }

}  // namespace tempest::game
