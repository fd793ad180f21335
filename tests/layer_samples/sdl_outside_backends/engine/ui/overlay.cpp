#include <backends/imgui_impl_sdl.h>
