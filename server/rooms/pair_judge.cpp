#include "server/rooms/pair_judge.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace server {
namespace {

// An address that plays a lot earns no more room than this for breaking pairs, and its record stays small.
constexpr std::size_t kMostRemembered = 64;

template <class Time>
void Note(std::deque<Time>& times, Time entry) {
  times.push_back(std::move(entry));
  if (times.size() > kMostRemembered) times.pop_front();
}

}  // namespace

PairJudge::PairJudge(const Settings& settings, std::function<Clock::time_point()> clock, Log log)
    : m_settings(settings), m_clock(std::move(clock)), m_log(std::move(log)) {}

void PairJudge::Blame(const AddressGroup& address, double weight) {
  if (weight <= 0) return;
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(address, record, now);
  if (record.refusedUntil > now) return;
  Note(record.blames, {now, weight});
  const double blames = Weight(record);
  if (blames > static_cast<double>(record.credits.size()) + m_settings.tolerated) {
    m_log(fmt::format("rooms: refusing {} for {} min, for {:.2f} blames against {} credits", ToText(address),
                      std::chrono::duration_cast<std::chrono::minutes>(m_settings.refusal).count(), blames,
                      record.credits.size()));
    // The refusal is the price of those blames; once it is paid the address starts afresh.
    record = {.refusedUntil = now + m_settings.refusal};
  }
}

void PairJudge::Credit(const AddressGroup& address) {
  const auto now = m_clock();
  Record& record = m_records[address];
  Forget(address, record, now);
  Note(record.credits, now);
}

double PairJudge::Blames(const AddressGroup& address) {
  Record* record = Find(address);
  if (record == nullptr) return 0;
  Forget(address, *record, m_clock());
  return std::max(0.0, Weight(*record) - static_cast<double>(record->credits.size()));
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
    const bool empty = record->second.blames.empty() && record->second.credits.empty();
    record = empty && record->second.refusedUntil == Clock::time_point{} ? m_records.erase(record) : std::next(record);
  }
}

PairJudge::Record* PairJudge::Find(const AddressGroup& address) {
  const auto found = m_records.find(address);
  return found == m_records.end() ? nullptr : &found->second;
}

void PairJudge::Forget(const AddressGroup& address, Record& record, Clock::time_point now) const {
  while (!record.blames.empty() && now - record.blames.front().first >= m_settings.memory) record.blames.pop_front();
  while (!record.credits.empty() && now - record.credits.front() >= m_settings.memory) record.credits.pop_front();
  if (record.refusedUntil != Clock::time_point{} && record.refusedUntil <= now) {
    record.refusedUntil = {};
    m_log(fmt::format("rooms: serving {} again", ToText(address)));
  }
}

double PairJudge::Weight(const Record& record) {
  return std::accumulate(record.blames.begin(), record.blames.end(), 0.0,
                         [](double sum, const auto& blame) { return sum + blame.second; });
}

}  // namespace server
