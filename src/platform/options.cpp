/*
 * Turns the command line into an Options value, or into nothing when the parser has already
 * answered --help or --version. The Check functions run while CLI11 parses, so a bad value ends as
 * a parse error, which ParseOptions rethrows as a StartupError. What the player left out is
 * settled afterwards: the data folder comes from the environment, while the size stays empty.
 */
#include "platform/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/data/text.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

std::string DefaultDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/sonarra";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sonarra";
  throw StartupError("HOME is not set; name a data folder with --data-dir");
}

// CLI11 takes an empty string from a check as success and any other as the error's text.
std::string CheckSize(const std::string& text) { return ParseSize(text) ? "" : "expected a size such as 540x960"; }

std::string CheckFolder(const std::string& text) { return text.empty() ? "expected a folder" : ""; }

std::string CheckUrl(const std::string& text) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (text.starts_with(scheme) && text.size() > scheme.size() && text[scheme.size()] != '/') return "";
  }
  return "expected an address such as http://localhost:7460";
}

}  // namespace

std::optional<engine::Vec2i> ParseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::text::Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0 and fails the range test below: "540xabc" gives 540 and 0.
  const engine::Vec2i size(engine::text::ParseInt(sides[0]).value_or(0), engine::text::ParseInt(sides[1]).value_or(0));
  // Both limits are allowed, so 90x8192 passes and 89x200 doesn't.
  if (std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
  return size;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& appVersion) {
  Options options{.appVersion = appVersion};
  std::string size;
  CLI::App parser("Sonarra: tap the tiles in time with the song.", "sonarra");
  parser.set_version_flag("--version", "Sonarra " + appVersion);
  parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: ~/.local/share/sonarra)")
      ->type_name("DIR")
      ->check(CheckFolder);
  parser.add_option("--size", size, "The window's size (default: 9:16, fitting the display)")
      ->type_name("WxH")
      ->check(CheckSize);
  parser.add_option("--server", options.serverUrl, "The server for songs, boards and battles")
      ->type_name("URL")
      ->check(CheckUrl);
  parser.add_flag("--offline", options.offline, "Play without a network");
  parser.add_option("link", options.startLink, "A deep link to start with");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // CLI::Success derives from CLI::ParseError, so this handler has to come first. exit() prints
    // the help or the version.
    parser.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw StartupError(std::string(error.what()) + " (see --help)");
  }

  options.size = ParseSize(size);
  // Looked up only now, so that a missing HOME stops neither --help nor a player who gave
  // --data-dir.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  while (options.serverUrl.ends_with('/')) options.serverUrl.pop_back();
  return options;
}

}  // namespace platform
