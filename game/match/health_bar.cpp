#include "game/match/health_bar.h"

namespace tempest::game {

void HealthBar::SetSkillReady(int index, bool isReady) {
  if (index >= 1 && index <= 3) skillReady_[static_cast<std::size_t>(index - 1)] = isReady;
}

bool HealthBar::IsSkillReady(int index) const {
  return index >= 1 && index <= 3 && skillReady_[static_cast<std::size_t>(index - 1)];
}

}  // namespace tempest::game
