#include "engine/ui/text.h"
# include <SDL2/SDL.h>
