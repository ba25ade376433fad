/*
 * Parses the command line and runs the game on the desktop. Options that parse to nothing end the
 * program with status 0; a standard exception prints its message and gives 1.
 */
#include <exception>
#include <iostream>

#include "app/game.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = platform::ParseOptions(argc, argv, SONARRA_VERSION)) {
      platform::RunOnDesktop(*options, sonarra::CreateGame({.serverUrl = options->serverUrl}));
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "sonarra: " << error.what() << '\n';
    return 1;
  }
}
