/*
 * Keeps blames and credits for each address in a ring of time slots, and refuses an address for a
 * while once its blames exceed its credits plus a tolerated margin. Blame, Credit, Blames and
 * Refused first drop what has aged out of the record they touch, so their answers don't depend on
 * the sweep over all records, which keeps the map from growing. Nothing here locks, so calls must
 * not overlap.
 */
#include "server/rooms/pair_judge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace server {

PairJudge::PairJudge(const Settings& settings, std::function<Clock::time_point()> clock, Log log)
    : m_settings(settings), m_clock(std::move(clock)), m_log(std::move(log)) {}

void PairJudge::Blame(const AddressGroup& address, double weight) {
  if (weight <= 0) return;
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(address, record, now);
  // Blames during a refusal are dropped, so they can't prolong it.
  if (record.refusedUntil > now) return;
  // A quarter blame is 180,180 parts; a weight too small for one part still counts as one.
  SlotAt(record, now).blameParts += std::max<std::int64_t>(1, std::llround(weight * kPartsPerBlame));
  const Totals totals = Sum(record);
  if (totals.blameParts > ToleratedParts(totals)) {
    m_log(fmt::format("rooms: refusing {} for {} min, for {:.2f} blames against {} credits", ToText(address),
                      std::chrono::duration_cast<std::chrono::minutes>(m_settings.refusal).count(),
                      static_cast<double>(totals.blameParts) / kPartsPerBlame, totals.credits));
    // The refusal is the price of those blames; once it is paid the address starts afresh, its credits spent too.
    record = {.refusedUntil = now + m_settings.refusal};
  }
}

void PairJudge::Credit(const AddressGroup& address) {
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(address, record, now);
  ++SlotAt(record, now).credits;
}

double PairJudge::Blames(const AddressGroup& address) {
  // Looked up without inserting, so that asking about an unknown address leaves no record behind.
  Record* record = Find(address);
  if (record == nullptr) return 0;
  Forget(address, *record, m_clock());
  const Totals totals = Sum(*record);
  // The tolerated margin isn't taken off here: 2.5 blames against one credit give 1.5, even for an
  // address still being served.
  return static_cast<double>(std::max<std::int64_t>(0, totals.blameParts - totals.credits * kPartsPerBlame)) /
         kPartsPerBlame;
}

bool PairJudge::Refused(const AddressGroup& address) {
  Record* record = Find(address);
  if (record == nullptr) return false;
  Forget(address, *record, m_clock());
  return record->refusedUntil > m_clock();
}

void PairJudge::Forget() {
  const auto now = m_clock();
  for (auto record = m_records.begin(); record != m_records.end();) {
    Forget(record->first, record->second, now);
    const bool empty = std::ranges::all_of(record->second.slots, [](const Slot& slot) { return slot.number < 0; });
    // A refused address can have empty slots, so its record must outlive them until the refusal
    // ends.
    record = empty && record->second.refusedUntil == Clock::time_point{} ? m_records.erase(record) : std::next(record);
  }
}

PairJudge::Record* PairJudge::Find(const AddressGroup& address) {
  const auto found = m_records.find(address);
  return found == m_records.end() ? nullptr : &found->second;
}

void PairJudge::Forget(const AddressGroup& address, Record& record, Clock::time_point now) const {
  const std::int64_t current = SlotNumber(now);
  for (Slot& slot : record.slots) {
    // With ten minutes of memory a slot is 30 seconds wide: slot 100 counts through slot 119 and
    // is cleared at 120, so an entry lasts between 9.5 and 10 minutes.
    if (slot.number >= 0 && current - slot.number >= static_cast<std::int64_t>(kSlots)) slot = {};
  }
  // The zero time means not refused. Resetting to it makes the log line appear once for each
  // refusal.
  if (record.refusedUntil != Clock::time_point{} && record.refusedUntil <= now) {
    record.refusedUntil = {};
    m_log(fmt::format("rooms: serving {} again", ToText(address)));
  }
}

std::int64_t PairJudge::SlotNumber(Clock::time_point time) const {
  // At least one tick, or a memory shorter than twenty ticks would divide by zero.
  const auto width = std::max<Clock::duration>(m_settings.memory / kSlots, Clock::duration(1));
  return time.time_since_epoch() / width;
}

PairJudge::Slot& PairJudge::SlotAt(Record& record, Clock::time_point now) const {
  const std::int64_t number = SlotNumber(now);
  Slot& slot = record.slots[static_cast<std::size_t>(number) % kSlots];
  // Slots 107 and 127 share index 7, so a number that differs marks an older turn of the ring,
  // whose sums must not leak into this one.
  if (slot.number != number) slot = {.number = number};
  return slot;
}

PairJudge::Totals PairJudge::Sum(const Record& record) const {
  Totals totals;
  for (const Slot& slot : record.slots) {
    totals.blameParts += slot.blameParts;
    totals.credits += slot.credits;
  }
  // Capped on the sum, not when earned: of nine credits five count, and the spare ones step in as
  // older ones expire.
  totals.credits = std::min(totals.credits, m_settings.mostCredits);
  return totals;
}

std::int64_t PairJudge::ToleratedParts(const Totals& totals) const {
  // Two credits and a tolerance of 1 allow 2,162,160 parts; exactly that many is still served.
  return std::llround((totals.credits + m_settings.tolerated) * kPartsPerBlame);
}

}  // namespace server
