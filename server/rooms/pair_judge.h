#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "server/rooms/address_group.h"

namespace server {

// Tells an address that keeps honest players from their battles from one that plays, by what became of its pairs:
// a pair that broke up before its start is blamed on one side, in the share of a lobby that it cost the other; a start
// beside a player that is not ready costs it the time its opponent then played without it, unless its song comes or it
// gives up with its opponent still there; and a start with both sides ready is a credit to each.
class PairJudge {
 public:
  using Clock = std::chrono::steady_clock;
  using Log = std::function<void(std::string_view line)>;

  struct Settings {
    // How long a blame or a credit counts: a whole slot of it, and each slot is a twentieth of this.
    Clock::duration memory = std::chrono::minutes(10);
    Clock::duration refusal = std::chrono::minutes(10);
    // Blames over credits that an address may have and still be served: a song that fails to load once costs up to a
    // blame, and is tolerated.
    double tolerated = 1;
    // What an honest player earns within memory at a battle every two minutes; more would shield a squatter.
    int mostCredits = 5;
  };

  PairJudge(
      const Settings& settings, std::function<Clock::time_point()> clock, Log log = [](std::string_view) {});

  // A whole blame is one lobby's wait taken from an honest player; a changed mind costs a sliver of one.
  void Blame(const AddressGroup& address, double weight = 1);
  void Credit(const AddressGroup& address);
  // Blames over the credits that count, within memory, never below none.
  double Blames(const AddressGroup& address);
  bool Refused(const AddressGroup& address);
  // Forgets what is past memory, so that addresses long gone hold nothing, and serves again what has paid.
  void Forget();

  // Addresses it holds anything of: a blame, a credit or a refusal.
  std::size_t Remembered() const { return m_records.size(); }

  Clock::time_point Now() const { return m_clock(); }

 private:
  // A blame is kept in whole parts, so that a sum of slivers is exact: 35 thirty-fifths are one blame, not a hair more.
  static constexpr std::int64_t kPartsPerBlame = 720'720;
  static constexpr std::size_t kSlots = 20;

  // What an address did within one slot of time; a slot sums all of it, so no entry pushes out another.
  struct Slot {
    std::int64_t number = -1;
    std::int64_t blameParts = 0;
    int credits = 0;
  };
  struct Record {
    std::array<Slot, kSlots> slots{};
    Clock::time_point refusedUntil{};
  };
  struct Totals {
    std::int64_t blameParts = 0;
    int credits = 0;  // those that count, at most `mostCredits`
  };

  // Null when nothing is known of the address.
  Record* Find(const AddressGroup& address);
  void Forget(const AddressGroup& address, Record& record, Clock::time_point now) const;
  std::int64_t SlotNumber(Clock::time_point time) const;
  Slot& SlotAt(Record& record, Clock::time_point now) const;
  Totals Sum(const Record& record) const;
  std::int64_t ToleratedParts(const Totals& totals) const;

  Settings m_settings;
  std::function<Clock::time_point()> m_clock;
  Log m_log;
  std::map<AddressGroup, Record> m_records;
};

}  // namespace server
