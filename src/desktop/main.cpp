/*
 * Parses the options, then starts and runs the player, whose destructor does the saving and
 * closing, also when start has failed.
 */
#include <cstdlib>

#include "desktop/DesktopPlayer.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  using namespace sweetshop::desktop;

  const auto parsed = parseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

  DesktopPlayer player(std::get<Options>(parsed));
  if (const auto failure = player.start()) {
    engine::logError("%s", failure->c_str());
    return EXIT_FAILURE;
  }
  player.run();
  return EXIT_SUCCESS;
}
