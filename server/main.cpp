/*
 * Runs the server as a command-line process. Options are parsed first, then the open-file limit is
 * raised, the secrets are gathered and the server is built, after which the main thread only waits
 * for a signal. The limit goes up before the server exists because the listener sizes its
 * admission from it at start. A standard exception from these later steps ends as one line on
 * stderr and a failing exit code.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastPort = 65535;

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

fs::path DefaultDataDir() {
  // With neither variable set this is ./.local/share/sonarra-server, under the working directory.
  return fs::path(Environment("XDG_DATA_HOME", Environment("HOME", ".") + "/.local/share")) / "sonarra-server";
}

// Found from the running binary, whatever the working directory: /usr/bin/sonarra-server gives
// /usr/share/sonarra.
fs::path ShareDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/sonarra"; }

// Secrets come from the environment, since a command line is there for every user of the machine to read.
void ReadSecrets(server::Options& options) {
  options.signingSecret = Environment("SONARRA_SIGNING_SECRET");
  options.keys = {Environment("SONARRA_SERVER_KEY"), Environment("SONARRA_HTTP_KEY")};
  // With both keys given, the resources folder is never read. Otherwise each missing key is filled
  // in by itself, so one from the environment can go with one built in.
  if (!options.keys.serverKey.empty() && !options.keys.httpKey.empty()) return;
  const auto builtIn = server::AppKeys::Load(ShareDir() / "resources");
  if (options.keys.serverKey.empty()) options.keys.serverKey = builtIn.serverKey;
  if (options.keys.httpKey.empty()) options.keys.httpKey = builtIn.httpKey;
}

// Every connection held is an open file, and the server holds as many as the limit on those allows.
void RaiseOpenFileLimit() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
  // A process may raise its soft limit up to the hard one without privileges. Should that fail,
  // the old limit stays, and the listener works from whatever is in force.
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
}

void PrintLine(std::string_view line) {
  fmt::print("{}\n", line);
  // Into a pipe or a file stdout is buffered in blocks, and log lines would show up late.
  std::fflush(stdout);
}

void ServeUntilSignalled(const server::Options& options) {
  // Blocked before any thread starts, so that only this one receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const server::Server server(options);
  PrintLine(fmt::format("sonarra-server: listening on {} port {}, for up to {} HTTP connections at once", options.bind,
                        server.Port(), server.MaxConnections()));
  int received = 0;
  // Takes the signal as an ordinary return value, so no handler runs. Returning then destroys the
  // server, which shuts it down on this thread.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options;
  options.log = PrintLine;
  std::string dataDir = DefaultDataDir();
  std::string storageDir = ShareDir() / "storage";
  std::vector<std::string> countries;

  CLI::App command("Serves Sonarra's songs, accounts, leaderboards and battle rooms.", "sonarra-server");
  // Defaults are captured for the help text as each option is added, so the variables must hold
  // theirs before that.
  command.option_defaults()->always_capture_default();
  command.add_option("--bind", options.bind, "Address to listen on");
  command.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, kLastPort));
  command.add_option("--data-dir", dataDir, "Folder for the database and the signing secret");
  command.add_option("--storage-dir", storageDir, "Folder served under /storage/");
  command
      .add_option("--room-peers-per-address", options.roomPeersPerAddress,
                  "Battle-room peers that one address (for IPv6, one /64) may hold at once; more when many players "
                  "share an address")
      ->check(CLI::Range(std::size_t{1}, server::RoomServerSettings{}.max_peers));
  command.add_option("--database", options.database, "PostgreSQL connection string, in place of the SQLite file")
      ->envname("SONARRA_DATABASE");
  command
      .add_option("--country", countries,
                  "ADDRESS=CODE: the country that /json.gp gives a caller at that address; repeat for more")
      ->check(CLI::Validator(
          [](std::string& entry) {
            const auto equals = entry.find('=');
            return equals == 0 || equals + 1 >= entry.size() ? "expected ADDRESS=CODE" : "";
          },
          "ADDRESS=CODE"));
  // Returns from main by itself on --help or a bad option, before any limit, secret or server is
  // touched.
  CLI11_PARSE(command, argc, argv);
  for (const std::string& entry : countries) {
    const auto equals = entry.find('=');
    options.countryByAddress[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  options.dataDir = dataDir;
  options.storageDir = storageDir;

  try {
    RaiseOpenFileLimit();
    ReadSecrets(options);
    ServeUntilSignalled(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sonarra-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
