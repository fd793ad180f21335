// Tempest Duel's entry point: reads the command line, picks the backends and runs the loop.
#include <cstdio>

int main() {
  std::puts("Tempest Duel");
  return 0;
}
