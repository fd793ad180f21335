#include "engine/ui/text.h"
#include <SDL_ttf.h>
