#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>

#include "server/rooms/address_group.h"

namespace server {

// Tells an address that keeps honest players from their battles from one that plays, by what became of its pairs:
// a pair that broke up before its start is blamed on one side, a start with both sides ready is a credit to each.
class PairJudge {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    // How long a blame or a credit counts.
    Clock::duration memory = std::chrono::minutes(10);
    Clock::duration refusal = std::chrono::minutes(10);
    // Blames over credits that an address may have and still be served: a song that fails to load once costs nothing.
    int tolerated = 1;
  };

  PairJudge(const Settings& settings, std::function<Clock::time_point()> clock);

  void Blame(const AddressGroup& address);
  void Credit(const AddressGroup& address);
  // Blames over credits within memory, never below none.
  int Blames(const AddressGroup& address);
  bool Refused(const AddressGroup& address);
  // Forgets what is past memory, so that addresses long gone hold nothing.
  void Forget();

  Clock::time_point Now() const { return m_clock(); }

 private:
  struct Record {
    std::deque<Clock::time_point> blames;
    std::deque<Clock::time_point> credits;
    Clock::time_point refusedUntil{};
  };

  // Null when nothing is known of the address.
  Record* Find(const AddressGroup& address);
  void Forget(Record& record, Clock::time_point now) const;

  Settings m_settings;
  std::function<Clock::time_point()> m_clock;
  std::map<AddressGroup, Record> m_records;
};

}  // namespace server
