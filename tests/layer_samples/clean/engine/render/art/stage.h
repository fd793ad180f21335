#pragma once
#include "engine/render/sprite.h"
#include "engine/core/world.h"
