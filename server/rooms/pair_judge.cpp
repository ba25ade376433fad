#include "server/rooms/pair_judge.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace server {
namespace {

// An address that plays a lot earns no more room than this for breaking pairs, and its record stays small.
constexpr std::size_t kMostRemembered = 64;

void Note(std::deque<PairJudge::Clock::time_point>& times, PairJudge::Clock::time_point now) {
  times.push_back(now);
  if (times.size() > kMostRemembered) times.pop_front();
}

}  // namespace

PairJudge::PairJudge(const Settings& settings, std::function<Clock::time_point()> clock)
    : m_settings(settings), m_clock(std::move(clock)) {}

void PairJudge::Blame(const AddressGroup& address) {
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(record, now);
  if (record.refusedUntil > now) return;
  Note(record.blames, now);
  if (std::cmp_greater(record.blames.size(), record.credits.size() + m_settings.tolerated)) {
    // The refusal is the price of those blames; once it is paid the address starts afresh.
    record = {.refusedUntil = now + m_settings.refusal};
  }
}

void PairJudge::Credit(const AddressGroup& address) {
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(record, now);
  Note(record.credits, now);
}

int PairJudge::Blames(const AddressGroup& address) {
  Record* record = Find(address);
  if (record == nullptr) return 0;
  Forget(*record, m_clock());
  return std::max(0, static_cast<int>(record->blames.size()) - static_cast<int>(record->credits.size()));
}

bool PairJudge::Refused(const AddressGroup& address) {
  const Record* record = Find(address);
  return record != nullptr && record->refusedUntil > m_clock();
}

void PairJudge::Forget() {
  const auto now = m_clock();
  for (auto record = m_records.begin(); record != m_records.end();) {
    Forget(record->second, now);
    const bool empty = record->second.blames.empty() && record->second.credits.empty();
    record = empty && record->second.refusedUntil <= now ? m_records.erase(record) : std::next(record);
  }
}

PairJudge::Record* PairJudge::Find(const AddressGroup& address) {
  const auto found = m_records.find(address);
  return found == m_records.end() ? nullptr : &found->second;
}

void PairJudge::Forget(Record& record, Clock::time_point now) const {
  for (auto* times : {&record.blames, &record.credits}) {
    while (!times->empty() && now - times->front() >= m_settings.memory) times->pop_front();
  }
}

}  // namespace server
