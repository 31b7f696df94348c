/*
 * Reads commands from standard input until it ends, and writes one answer for each before it takes
 * the next. A failed command does not stop the loop, but it does make the exit status a failure,
 * as does a failed shutdown.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Program.h"
#include "drive/Failure.h"
#include "drive/Json.h"
#include "drive/Player.h"
#include "drive/Protocol.h"
#include "engine/core/Log.h"

using namespace sweetshop;
using namespace sweetshop::drive;

// NOLINTNEXTLINE(bugprone-exception-escape): only for options that are declared wrongly.
int main(int argc, char** argv) {
  std::string dataFolder;
  std::string size = "640x960";
  Options options;
  bool verbose = false;

  CLI::App app("Runs Sweet Shop without a display: a command a line in, a line of JSON out. See docs/harness.md.");
  app.add_option("--data-dir", dataFolder, "The folder of the saved progress")->required();
  app.add_option("--size", size, "The window, in pixels")->capture_default_str()->check([](const std::string& text) {
    // To CLI11 an empty string means that the value is accepted; any other is the error message.
    return parseWindowSize(text) ? "" : std::string("must be ") + kWindowSizeRule;
  });
  app.add_option("--seed", options.seed, "Decides every random number")->capture_default_str();
  app.add_option("--lang", options.language, "The device's language")->capture_default_str();
  app.add_flag("--render-textures,!--no-render-textures", options.renderTextures,
               "What the graphics capability report answers");
  app.add_flag("--verbose", verbose, "Log more than errors");
  CLI11_PARSE(app, argc, argv);
  // The check runs on a size that the user gives, not on the default, so the default must itself
  // be one that parses.
  options.size = *parseWindowSize(size);
  setVerboseLog(verbose);

  Harness harness(dataFolder, options);
  Player player(harness);
  bool allWell = true;
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines, also those holding just a carriage return, get no answer at all.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Value answer = runCommand(harness, player, line);
    allWell &= answer["ok"].asBool();
    // endl flushes, so a program at the other end of a pipe gets the answer before it sends its
    // next command.
    std::cout << toJson(answer) << std::endl;
  }

  try {
    harness.shutDown();
  } catch (const Failure& failure) {
    logError("%s", failure.what());
    allWell = false;
  }
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
