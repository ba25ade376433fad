/*
 * Turns events, user properties and ad revenue into lines of JSON and appends them to local files.
 * Analytics and Attribution build the values on the calling thread, then hand them to an
 * EventFile, which leaves all reading, renaming and appending to the worker's disk lane. Both drop
 * what they are given until they are switched on, one by SetCollectionEnabled and the other by
 * Start. Analytics also fetches the remote configuration over HTTP and answers lookups from the
 * last document it accepted.
 */
#include "services/analytics/local_analytics.h"

#include "ads/sdk/analytics_sdks.h"
#include "engine/async/worker.h"
#include "engine/data/date_time.h"
#include "engine/data/files.h"
#include "engine/data/json_value.h"
#include "engine/net/http.h"
#include "engine/ports/file_system.h"

namespace sonarra::local_analytics {
namespace {

using engine::Json;

constexpr double kFetchTimeout = 4;

class EventFile {
 public:
  explicit EventFile(const char* name) : m_path(engine::Files::FullPath(name)) {}

  // `kind` becomes the key that the name is stored under. The time is taken before the work is
  // queued, so a line tells when the event came, not when the disk got to it.
  void Write(const char* kind, const std::string& name, Json values) {
    const std::string time = engine::DateTime::UtcNow().ToText();
    std::string line = Json::Object().Set("time", time).Set(kind, name).Set("values", std::move(values)).Dump() + '\n';
    engine::FileSystem* files = engine::App::Current().GetPorts().files;
    // The job holds a copy of the path and a share of the size instead of `this`, so it doesn't
    // depend on the EventFile still being there.
    engine::Worker::Run(engine::Worker::Lane::Disk, [files, path = m_path, size = m_size, line = std::move(line)] {
      // The file is measured at the first write only; after that the size is kept up by counting
      // what is appended.
      if (!*size) {
        const std::optional<std::string> held = files->Read(path, kMaxFileBytes);
        // One too large to read counts as full, so that it is set aside.
        *size = held ? held->size() : files->Exists(path) ? kMaxFileBytes : 0;
      }
      // The limit is 262144 bytes: with 262000 held, a line of 200 would make 262200, so the file
      // is set aside and the line begins a new one. If the rename fails, the size stays and the
      // next check drops the line.
      if (**size + line.size() > kMaxFileBytes && files->Rename(path, path + ".old")) *size = 0;
      if (**size + line.size() <= kMaxFileBytes && files->Append(path, line)) **size += line.size();
    });
  }

 private:
  std::string m_path;
  // Touched only by the worker.
  std::shared_ptr<std::optional<std::size_t>> m_size = std::make_shared<std::optional<std::size_t>>();
};

class Analytics : public sdk::AnalyticsSdk, public engine::Object {
 public:
  explicit Analytics(std::function<std::string()> storageHost) : m_storageHost(std::move(storageHost)) {}

  void CheckAndFixDependencies(std::function<void(bool)> done) override { done(true); }
  void SetCollectionEnabled(bool enabled) override { m_collects = enabled; }

  void LogEvent(const std::string& name, const std::vector<sdk::EventParameter>& parameters) override {
    Json values = Json::Object();
    for (const auto& [key, value] : parameters)
      values.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    if (m_collects) m_file.Write("event", name, std::move(values));
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    if (m_collects) m_file.Write("property", name, value);
  }

  // A document that can't be had, or isn't one, is a failed fetch: the game keeps the values it has.
  void FetchAndActivate(std::function<void(bool)> done) override {
    // The host is asked for at each fetch, so it needn't be known when Install runs.
    const engine::HttpRequest request{.url = m_storageHost() + "/RemoteConfig.json", .totalTimeout = kFetchTimeout};
    engine::Http::Send(*this, request, [this, done](const engine::HttpResponse& response) {
      std::optional<Json> document = response.IsSuccess() ? Json::Parse(response.body) : std::nullopt;
      if (!document || !document->IsObject()) return done(false);
      // Replaces the whole document, so a key missing from the new one doesn't keep its old value.
      m_remote = std::move(*document);
      done(true);
    });
  }

  // A null value counts as none at all, which lets the caller tell it from an empty text.
  std::optional<std::string> GetRemoteValue(const std::string& key) const override {
    return m_remote[key].IsNull() ? std::nullopt : std::optional(m_remote[key].AsText());
  }

 private:
  std::function<std::string()> m_storageHost;
  EventFile m_file{kEventFile};
  Json m_remote;
  bool m_collects = false;
};

class Attribution : public sdk::AttributionSdk {
 public:
  // No campaign brings anyone here, so there is never any conversion data.
  void Initialize(const std::string&, const std::string&, std::function<void(const std::string&)>) override {}
  void SetDebugOutput(bool) override {}
  void Start() override { m_started = true; }

  void SendEvent(const std::string& name, const Values& values) override {
    Json object = Json::Object();
    for (const auto& [key, value] : values) object.Set(key, value);
    if (m_started) m_file.Write("event", name, std::move(object));
  }

  void LogAdRevenue(const std::string& network, int mediation, const std::string& currency, double revenue) override {
    if (!m_started) return;
    // The network takes the place of an event's name, so a revenue line has the same shape as the
    // others.
    m_file.Write("revenue", network,
                 Json::Object().Set("mediation", mediation).Set("currency", currency).Set("value", revenue));
  }

 private:
  EventFile m_file{kAttributionFile};
  bool m_started = false;
};

}  // namespace

void Install(std::function<std::string()> storageHost) {
  sdk::AnalyticsSdk::Installed = std::make_shared<Analytics>(std::move(storageHost));
  sdk::AttributionSdk::Installed = std::make_shared<Attribution>();
}

}  // namespace sonarra::local_analytics
