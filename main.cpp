// The program: opens the window and plays the game from its start until the program ends.
#include <cstdio>
#include <exception>

#include "console/window.h"
#include "game/game.h"

int main() {
  try {
    return console::run_in_window(game::start_new_game);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "darvik: %s\n", failure.what());
    return 1;
  }
}
