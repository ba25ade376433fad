#include "engine/data/prefs.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "engine/app.h"
#include "engine/async/worker.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/data/save_file.h"
#include "engine/frame_time.h"
#include "engine/ports/file_system.h"
#include "engine/scene/ref.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "prefs";
// Far beyond the few hundred settings and counters that a game keeps.
constexpr std::size_t kMaxBytes = 4 << 20;
// Changes are gathered for so many seconds, so that a value set in every frame costs one write a second.
constexpr double kWriteDelay = 1;

// The map is changed only on the main thread, under the lock, and turned into text and sealed by the worker, so that a
// frame pays for neither.
class PrefStore : public Service, public Object {
 public:
  using Values = std::map<std::string, Json, std::less<>>;

  PrefStore() {
    if (SaveFile::Exists(kFileName)) {
      if (std::optional<Values> stored =
              FromJson<Values>(SaveFile::Load(kFileName, m_settings, kMaxBytes).value_or(""))) {
        m_values = std::move(*stored);
      } else {
        Log::Error("The key-value store is damaged and starts empty");
      }
    }
  }

  // Null when the key is missing.
  const Json& Get(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? m_missing : found->second;
  }

  void Set(std::string_view key, Json value) {
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value) return;
    m_changed = true;
    const std::unique_lock writing(m_valuesLock);
    if (found != m_values.end()) {
      found->second = std::move(value);
    } else {
      m_values.emplace(std::string(key), std::move(value));
    }
  }

  void Erase(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_changed = true;
    const std::unique_lock writing(m_valuesLock);
    m_values.erase(found);
  }

  void Clear() {
    m_changed = true;
    const std::unique_lock writing(m_valuesLock);
    m_values.clear();
  }

  void Flush() {
    if (!std::exchange(m_changed, false)) return;
    m_waited = 0;
    // The store may go before the worker once the App quits.
    if (m_hasQuit) {
      SaveFile::Save(kFileName, ToJson(m_values), m_settings);
      return;
    }
    // Holds only the store, so that asking makes nothing new.
    Worker::Run(Worker::Lane::Disk, [this] {
      if (!Write()) m_hasFailed = true;
    });
  }

  void Poll() override {
    ReportFailure();
    Wait(Time::UnscaledDelta());
  }
  // A paused app may be ended without notice, so nothing is held back.
  void PollWhilePaused() override {
    ReportFailure();
    Flush();
  }
  void OnPause(bool /*paused*/) override { Flush(); }
  void OnQuit() override {
    m_hasQuit = true;
    Worker::Finish(Worker::Lane::Disk);
    ReportFailure();
    // A failure is logged with the file's name, like every other failed write.
    if (m_changed) SaveFile::Save(kFileName, ToJson(m_values), m_settings);
    m_changed = false;
  }

 private:
  void Wait(double seconds) {
    if (m_changed && (m_waited += seconds) >= kWriteDelay) Flush();
  }

  // A failed write is tried again with the next change, or at quit.
  void ReportFailure() {
    if (!m_hasFailed.exchange(false)) return;
    Log::Error(fmt::format("Could not write the file {}", kFileName));
    m_changed = true;
  }

  bool Write() const {
    std::string text;
    {
      const std::shared_lock reading(m_valuesLock);
      text = ToJson(m_values);
    }
    const std::optional<std::string> bytes = m_sealer.Seal(text);
    return bytes && !m_path.empty() && m_disk.Write(m_path, *bytes);
  }

  const SaveSettings m_settings = SaveSettings::Default();
  const SaveFile::Sealer m_sealer = SaveFile::SealerFor(m_settings);
  FileSystem& m_disk = *App::Current().GetPorts().files;
  const std::string m_path = Files::FullPath(kFileName);
  const Json m_missing;
  Values m_values;
  mutable std::shared_mutex m_valuesLock;
  bool m_changed = false;
  bool m_hasQuit = false;
  double m_waited = 0;
  std::atomic<bool> m_hasFailed = false;
};

PrefStore& Store() { return App::Current().Get<PrefStore>(); }

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const Json& value = Store().Get(key);
  return value.GetType() == Json::Type::Integer ? value.AsInt().value_or(fallback) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Json& value = Store().Get(key);
  return value.GetType() == Json::Type::Real ? static_cast<float>(*value.AsDouble()) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().Get(key).AsString().value_or(std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, value); }

bool Prefs::HasKey(std::string_view key) { return !Store().Get(key).IsNull(); }

void Prefs::DeleteKey(std::string_view key) { Store().Erase(key); }

void Prefs::DeleteAll() { Store().Clear(); }

void Prefs::Save() { Store().Flush(); }

}  // namespace engine
