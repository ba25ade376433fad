/*
 * Turns calls that the app makes on the fake SDKs into lines of text, and turns a test's Tell into
 * a notice for the listeners the app registered. Calls end in Note and wait in the CallLog until a
 * test takes them. Notices go the other way, straight from Tell into the listener on the calling
 * thread.
 */
#include "ads/scripted_sdks.h"

#include <fmt/core.h>

namespace test {

using namespace sonarra::sdk;

namespace {

class ScriptedAd : public SingleAd {
 public:
  ScriptedAd(CallLog& log, std::string unitId) : m_log(log), m_unitId(std::move(unitId)) {}

  void Load(const std::map<std::string, std::string>& extras) override {
    std::string line = "load " + m_unitId;
    for (const auto& [key, value] : extras) line += fmt::format(" {}={}", key, value);
    m_log.Note(line);
  }
  void Show() override { m_log.Note("show " + m_unitId); }
  void Hide() override { m_log.Note("hide " + m_unitId); }
  float HeightInPixels() const override { return 150; }

 private:
  // Belongs to the SDK that made the ad, so that SDK has to outlive the ad.
  CallLog& m_log;
  std::string m_unitId;
};

// By the unit ids of the shipped settings.
AdFormat FormatOf(const std::string& unitId) {
  if (unitId == "rewarded") return AdFormat::Rewarded;
  if (unitId == "banner") return AdFormat::Banner;
  if (unitId == "mrec") return AdFormat::MRec;
  // An id that isn't listed counts as an interstitial, so a misspelt one reaches the interstitial
  // listeners instead of failing.
  return unitId == "app-open" ? AdFormat::AppOpen : AdFormat::Interstitial;
}

}  // namespace

Lines CallLog::Take(std::string_view part) {
  // The log is emptied before the filter runs. After "load rewarded" and "show rewarded",
  // Take("show") gives the second line and a later Take("load") finds nothing.
  Lines lines = std::exchange(m_lines, {});
  std::erase_if(lines, [part](const std::string& line) { return line.find(part) == line.npos; });
  return lines;
}

// Reads the listeners without a lock, so no Subscribe may run at the same time as a call from
// another thread.
void ScriptedMediation::Tell(const std::string& unitId, AdNotice::Kind kind, double revenue) const {
  const AdNotice notice{
      .kind = kind, .unitId = unitId, .format = "F", .networkName = "Net", .error = "NoFill", .revenue = revenue};
  for (const auto& [format, listener] : m_listeners) {
    if (format == FormatOf(unitId)) listener(notice);
  }
}

void ScriptedMediation::Start(const std::string& sdkKey, std::function<void(bool)> done) {
  Note("start " + sdkKey);
  // The app's start stays pending until a test calls finishStart.
  finishStart = std::move(done);
}

void ScriptedMediation::CreateView(Format, const std::string& unitId, const AdViewPlacement& placement) {
  const auto& point = placement.coordinates;
  // Coordinates win over the position: "create mrec at 10,20" against "create banner top". The
  // comparison needs the top positions to come first in the enum, ending with TopRight.
  Note(point ? fmt::format("create {} at {},{}", unitId, point->x, point->y)
             : fmt::format("create {} {}", unitId, placement.position <= AdViewPosition::TopRight ? "top" : "bottom"));
}

void ScriptedSecondSdk::Tell(const std::string& unitId, AdNotice::Kind kind, std::int64_t micros) const {
  // Throws std::out_of_range if no ad was made for the unit.
  m_listeners.at(unitId)(
      {.kind = kind, .unitId = unitId, .error = "NoFill", .revenueMicros = micros, .currency = "EUR"});
}

std::unique_ptr<SingleAd> ScriptedSecondSdk::CreateAppOpen(const std::string& unitId, AdListener listener) {
  // Has to be an assignment: emplace would keep the old listener when a unit's ad is made again.
  m_listeners[unitId] = std::move(listener);
  return std::make_unique<ScriptedAd>(*this, unitId);
}

void ScriptedAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  std::string line = name;
  for (const auto& [key, value] : parameters) {
    // The quotes tell a text from a number: level='1' is a string, accumulated_count=0 is not.
    const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    line += fmt::format(" {}={}{}{}", key, quote, text, quote);
  }
  Note(line);
}

void ScriptedAttribution::SendEvent(const std::string& name, const Values& values) {
  std::string line = name;
  for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
  Note(line);
}

void ScriptedAttribution::LogAdRevenue(const std::string& network, int mediation, const std::string& currency,
                                       double revenue) {
  Note(fmt::format("revenue {} {} {} {}", network, mediation, currency, revenue));
}

}  // namespace test
