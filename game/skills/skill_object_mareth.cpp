#include "game/skills/skill_object_mareth.h"

#include <algorithm>

namespace tempest::game {

std::vector<SkillObjectMareth*> SkillObjectMareth::enabled_;

SkillObjectMareth::~SkillObjectMareth() { std::erase(enabled_, this); }

void SkillObjectMareth::OnEnable() { enabled_.push_back(this); }

void SkillObjectMareth::OnDisable() { std::erase(enabled_, this); }

}  // namespace tempest::game
