#pragma once
#include "engine/physics/body.h"
