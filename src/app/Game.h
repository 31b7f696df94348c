#pragma once

#include <optional>
#include <string>

#include "engine/Runtime.h"

// How any host starts the game: setHost, Game::prepare, then Game::surfaceCreated with a GL context current. From then
// on it drives engine::runtime(), and ends with its shutdown. Sound is on once the host opens engine::audio().
namespace sweetshop::Game {

struct Options {
  std::string assetFolder;
  std::string writableFolder;
  std::string language = "en";
};

// One line that says why the game cannot start.
using Failure = std::optional<std::string>;

// Finds the assets and opens the saved progress.
Failure prepare(const Options& options);

// The first call launches the game in a frame of that many pixels; a later one means that the context is a new one.
Failure surfaceCreated(int width, int height);

}  // namespace sweetshop::Game
