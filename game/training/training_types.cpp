/*
 * Registers TrainingLab as a component type with the registry passed in.
 */
#include "game/training/training_types.h"

#include "game/training/training_lab.h"

namespace tempest::game {

void RegisterTrainingTypes(engine::ContentRegistry& registry) { registry.RegisterComponent<TrainingLab>(); }

}  // namespace tempest::game
