#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string_view>

#include "server/rooms/address_group.h"

namespace server {

// Tells an address that keeps honest players from their battles from one that plays, by what became of its pairs:
// a pair that broke up before its start is blamed on one side, in the share of a lobby that it cost the other, and a
// start with both sides ready is a credit to each.
class PairJudge {
 public:
  using Clock = std::chrono::steady_clock;
  using Log = std::function<void(std::string_view line)>;

  struct Settings {
    // How long a blame or a credit counts.
    Clock::duration memory = std::chrono::minutes(10);
    Clock::duration refusal = std::chrono::minutes(10);
    // Blames over credits that an address may have and still be served: a song that fails to load once costs nothing.
    double tolerated = 1;
  };

  PairJudge(
      const Settings& settings, std::function<Clock::time_point()> clock, Log log = [](std::string_view) {});

  // A whole blame is one lobby's wait taken from an honest player; a changed mind costs a sliver of one.
  void Blame(const AddressGroup& address, double weight = 1);
  void Credit(const AddressGroup& address);
  // Blames over credits within memory, never below none.
  double Blames(const AddressGroup& address);
  bool Refused(const AddressGroup& address);
  // Forgets what is past memory, so that addresses long gone hold nothing, and serves again what has paid.
  void Forget();

  Clock::time_point Now() const { return m_clock(); }

 private:
  struct Record {
    std::deque<std::pair<Clock::time_point, double>> blames;
    std::deque<Clock::time_point> credits;
    Clock::time_point refusedUntil{};
  };

  // Null when nothing is known of the address.
  Record* Find(const AddressGroup& address);
  void Forget(const AddressGroup& address, Record& record, Clock::time_point now) const;
  static double Weight(const Record& record);

  Settings m_settings;
  std::function<Clock::time_point()> m_clock;
  Log m_log;
  std::map<AddressGroup, Record> m_records;
};

}  // namespace server
