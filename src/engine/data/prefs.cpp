#include "engine/data/prefs.h"

#include <map>

#include "engine/app.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/data/save_file.h"
#include "engine/frame_time.h"
#include "engine/scene/ref.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "prefs";
// Far beyond the few hundred settings and counters that a game keeps.
constexpr std::size_t kMaxBytes = 4 << 20;
// Changes are gathered for so many seconds, so that a value set in every frame costs one write a second.
constexpr double kWriteDelay = 1;

class PrefStore : public Service, public Object {
 public:
  using Values = std::map<std::string, Json, std::less<>>;

  PrefStore() {
    if (!SaveFile::Exists(kFileName)) return;
    if (std::optional<Values> stored =
            FromJson<Values>(SaveFile::Load(kFileName, m_settings, kMaxBytes).value_or(""))) {
      m_values = std::move(*stored);
    } else {
      Log::Error("The key-value store is damaged and starts empty");
    }
  }

  // Null when the key is missing.
  const Json& Get(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? m_missing : found->second;
  }

  void Set(std::string_view key, Json value) {
    if (Get(key) != value) Edit().insert_or_assign(std::string(key), std::move(value));
  }

  Values& Edit() {
    m_changed = true;
    return m_values;
  }

  void Flush() {
    if (!std::exchange(m_changed, false)) return;
    m_waited = 0;
    ++m_unconfirmed;
    SaveFile::SaveInBackground(kFileName, ToJson(m_values), m_settings, Bind(*this, &PrefStore::OnWritten));
  }

  void Poll() override { Wait(Time::UnscaledDelta()); }
  // A paused app may be ended without notice, so nothing is held back.
  void PollWhilePaused() override { Flush(); }
  void OnPause(bool /*paused*/) override { Flush(); }
  void OnQuit() override {
    if (!m_changed && m_unconfirmed == 0) return;
    // A failure is logged with the file's name, like every other failed write.
    SaveFile::Save(kFileName, ToJson(m_values), m_settings);
  }

 private:
  void Wait(double seconds) {
    if (m_changed && (m_waited += seconds) >= kWriteDelay) Flush();
  }

  void OnWritten(bool succeeded) {
    --m_unconfirmed;
    if (!succeeded) m_changed = true;
  }

  const SaveSettings m_settings = SaveSettings::Default();
  const Json m_missing;
  Values m_values;
  bool m_changed = false;
  double m_waited = 0;
  int m_unconfirmed = 0;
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

void Prefs::DeleteKey(std::string_view key) {
  if (HasKey(key)) Store().Edit().erase(std::string(key));
}

void Prefs::DeleteAll() { Store().Edit().clear(); }

void Prefs::Save() { Store().Flush(); }

}  // namespace engine
