#include "engine/core/world.h"

#include <vector>
