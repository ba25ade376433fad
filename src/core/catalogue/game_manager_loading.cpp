/*
 * Settles which song catalogue is in force and whether the game may start with it. The remote
 * configuration comes first, as it shapes the catalogue's file name; then the built-in and cached
 * data versions decide which copy to load, and only after that is the server asked for something
 * newer. The answers from the server lead to ProcessGameStatusAfterLoadData, which turns the two
 * status fields and the songs at hand into readiness. Large catalogues are parsed and sealed in
 * worker jobs, which hand their results to callbacks that update the manager.
 */
#include "ads/analytics/firebase_manager.h"
#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/country_codes.h"
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/config/zb_game_config.h"
#include "core/storage/file_limits.h"
#include "core/storage/storage_manager.h"
#include "engine/async/worker.h"
#include "engine/data/text.h"
#include "engine/device.h"
#include "engine/net/http.h"

namespace sonarra {

using engine::Resources;
using engine::SaveFile;
using enum MusicDataStatus;

namespace {

// Short enough that a silent server doesn't use up the whole of start-up's patience.
constexpr double kConnectTimeout = 4;
constexpr double kStallTimeout = 4;

const std::string& Prefix() { return ZBGameConfig::Instance().GameSettings.PrefixURLForGameDataFile; }

std::string VersionName() { return Prefix() + "_" + GameDataFilePath::GAME_CONFIG_VERSION_PATH; }

std::string ReadCache(const std::string& name, std::size_t maxBytes = file_limits::kCache) {
  return SaveFile::Load(name, ZBGameConfig::SaveSetting(), maxBytes).value_or("");
}

bool WriteCache(const std::string& name, std::string_view text) {
  return SaveFile::Save(name, text, ZBGameConfig::SaveSetting());
}

std::optional<ListSongServersConfig> ReadBuiltInCatalogue(std::string_view name) {
  return ListSongServersConfig::Parse(Resources::LoadText(name).value_or(""));
}

}  // namespace

void GameManager::InitializeBasic() {
  AdsManager::Instance().InitConsent(false);
  LoadLocalRemoteConfig();
  GetCurrentVibrationSetting();
  // Back actions belong to the scene that pushed them, so a change of scene drops them.
  engine::Scenes::ActiveSceneChanged().Connect(*this, &GameManager::ResetActionChangeScene);
}

void GameManager::InitializePiano() {
  // Goes first, since the flag it sets tells LoadListSongServers whether the cache is worth a
  // look.
  LoadGameDataVersion();
  // The version check compares with the catalogue in force, so it waits for the load.
  LoadListSongServers(engine::Bind(*this, &GameManager::DownloadGameDataVersion));
}

void GameManager::InitializeGameMusic() {
  FirebaseManager::Instance().Initialize();
  InitializeBasic();
  InitializePiano();
}

RemoteConfigDataModel& GameManager::RemoteConfigData() {
  // Loading on first use means that the optional is filled before it is dereferenced, whoever
  // calls first.
  LoadLocalRemoteConfig();
  return *m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig() {
  if (m_remoteConfigData) return;
  auto record = engine::FromJson<RemoteConfigDataModel>(ReadCache(GameDataFilePath::REMOTE_CONFIG_PATH));
  // The cached record wins over the built-in one, and a default record stands in when neither can
  // be read. None of them is saved again, hence the false below.
  if (!record) record = Resources::LoadRecord<RemoteConfigDataModel>(GameDataFilePath::REMOTE_CONFIG_PATH);
  UpdateNewRemoteconfig(record.value_or(RemoteConfigDataModel{}), false);
}

void GameManager::UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile) {
  // Must come first: LoadLocalizeSupport reads the configuration through RemoteConfigData, which
  // would find the optional empty, load the local record and end up here again without end.
  m_remoteConfigData = newRemoteData;
  // The pointer outlasts later updates, because assigning to a filled optional writes into the
  // same object.
  AdsManager::Instance().SetupConfig(&*m_remoteConfigData);
  UpdateStorageURL();
  LoadLocalizeSupport();
  if (!isSaveFile) return;
  SaveFile::SaveInBackground(GameDataFilePath::REMOTE_CONFIG_PATH, engine::ToJson(*m_remoteConfigData),
                             ZBGameConfig::SaveSetting());
}

void GameManager::UpdateStorageURL() {
  const std::vector<std::string>& hosts = ZBGameConfig::Instance().URLStorages;
  if (hosts.empty()) return;
  // Fetch uses the first host alone, while StorageManager gets the whole list. Without hosts the
  // former URL stays.
  m_urlStorage = hosts.front();
  StorageManager::Instance().SetupURLBackup(hosts);
}

void GameManager::LoadLocalizeSupport() {
  const std::string& text = RemoteConfigData().LocalizeSupport;
  // An empty text clears the countries and regions; an unreadable one keeps those already in
  // force.
  m_localizeSupport =
      text.empty() ? LocalizeSupport{} : engine::FromJson<LocalizeSupport>(text).value_or(m_localizeSupport);
}

void GameManager::LoadGameDataVersion() {
  const auto builtIn = Resources::LoadRecord<GameConfigVersion>(VersionName()).value_or(GameConfigVersion{});
  const auto cached = engine::FromJson<GameConfigVersion>(ReadCache(VersionName() + ".json"));
  // A tie goes to the built-in data: cached 7 against built-in 7 gives true, cached 8 gives false.
  // Without a readable cached version the answer is true as well.
  m_isNewerConfigInAPK = !cached || cached->Version <= builtIn.Version;
}

// `then` runs whether or not a catalogue was found: before this returns when the built-in one is
// used, and after the worker's job when the cache is read.
void GameManager::LoadListSongServers(std::function<void()> then) {
  LoadListSongStatus = Loading;
  const std::string name = GetFileNameChangeByConfig(GameDataFilePath::LIST_SONG_SERVERS_PATH);
  const std::string cacheFile = name + ".json";
  if (m_isNewerConfigInAPK || !SaveFile::Exists(cacheFile)) {
    LoadBuiltInListSong(name);
    if (then) then();
    return;
  }
  // A large catalogue takes longer than a frame to read, so no frame waits for it.
  auto job = [sealer = SaveFile::SealerFor(ZBGameConfig::SaveSetting()), path = engine::Files::FullPath(cacheFile)] {
    // Works on captured values alone, so the worker doesn't touch the manager's fields; those are
    // left to `adopt`.
    return ListSongServersConfig::Parse(sealer.Load(path, file_limits::kDownload).value_or(""));
  };
  auto adopt = [this, name, then = std::move(then)](std::optional<ListSongServersConfig> cached) {
    // A cached catalogue that is unreadable or has no songs gives way to the built-in one.
    if (!cached || cached->ListSong.empty()) {
      LoadBuiltInListSong(name);
    } else {
      LoadListSongStatus = Success;
      m_listSong = std::move(*cached);
    }
    if (then) then();
  };
  engine::Worker::Run(engine::Worker::Lane::Decode, *this, std::move(job), std::move(adopt));
}

void GameManager::LoadBuiltInListSong(const std::string& name) {
  auto catalogue = ReadBuiltInCatalogue(name);
  // Judged before the fallback. When the file for this prefix or region is missing, the general
  // list is put in force but the status stays Error, so ProcessGameStatusAfterLoadData can still
  // tell that it isn't the list asked for. If that fails too, the catalogue in force is kept.
  LoadListSongStatus = catalogue ? Success : Error;
  if (!catalogue) catalogue = ReadBuiltInCatalogue(GameDataFilePath::LIST_SONG_SERVERS_PATH);
  if (catalogue) m_listSong = std::move(*catalogue);
}

// A refused name reaches `done` before this returns, in the same form as a failed request.
void GameManager::Fetch(const std::string& fileName, std::function<void(engine::HttpResponse)> done) {
  // A region's id comes from a server, and is part of the name.
  if (!StorageManager::IsPlainName(fileName)) return done({.error = "Not a file name"});
  const engine::HttpRequest request{.url = m_urlStorage + "/" + engine::text::UrlEncode(fileName),
                                    .connectTimeout = kConnectTimeout,
                                    .stallTimeout = kStallTimeout};
  engine::Http::Send(*this, request, std::move(done));
}

void GameManager::DownloadGameDataVersion() {
  DownloadSongStatus = Loading;
  Fetch(VersionName() + ".json", engine::Bind(*this, &GameManager::OnVersionDownloaded));
}

void GameManager::OnVersionDownloaded(const engine::HttpResponse& response) {
  using enum engine::HttpOutcome;
  const auto version = response.IsSuccess() ? engine::FromJson<GameConfigVersion>(response.body) : std::nullopt;
  if (!version) {
    // An aborted or timed-out request leaves the status at Loading; other failures, an unreadable
    // answer among them, make it Error. Readiness is then settled from the local catalogue.
    const bool gaveUp = Contains(std::array{Aborted, ConnectTimedOut, Stalled, TimedOut}, response.outcome);
    if (!gaveUp) DownloadSongStatus = MusicDataStatus::Error;
  } else if (!CheckVersionToDownloadFile(*version)) {
    DownloadSongStatus = Success;
  } else if (WriteCache(VersionName() + ".json", response.body)) {
    // CheckVersionToDownloadFile has already started the download, and readiness waits for its
    // outcome.
    return;
  } else {
    DownloadSongStatus = MusicDataStatus::Error;
  }
  ProcessGameStatusAfterLoadData(false);
}

bool GameManager::CheckVersionToDownloadFile(const GameConfigVersion& newConfigVersion) {
  // Looks at the catalogue in force, not at the cached version record: 12 against the server's 12
  // needs nothing, 12 against 13 starts the download.
  if (m_listSong.Version >= newConfigVersion.VersionSongServes) return false;
  DownloadSongServers();
  return true;
}

void GameManager::DownloadSongServers() {
  const std::string fileName = GetFileNameChangeByConfig(GameDataFilePath::LIST_SONG_SERVERS_PATH) + ".json";
  Fetch(fileName,
        [this, fileName](engine::HttpResponse response) { AdoptDownloadedListSong(fileName, std::move(response)); });
}

namespace {

// Brings both results of the worker's job back in one piece, so the cached text belongs to the
// catalogue taken.
struct DownloadedListSong {
  std::optional<ListSongServersConfig> catalogue;
  std::string sealed;  // the body for the cache, when the catalogue is taken
};

}  // namespace

void GameManager::AdoptDownloadedListSong(const std::string& fileName, engine::HttpResponse response) {
  if (!response.IsSuccess()) {
    DownloadSongStatus = Error;
    return ProcessGameStatusAfterLoadData(true);
  }
  // Parsing and sealing a large catalogue take longer than a frame, so both run on the worker; even copying it would.
  auto body = std::make_shared<const std::string>(std::move(response.body));
  auto job = [body, sealer = SaveFile::SealerFor(ZBGameConfig::SaveSetting()),
              newestData = ZBGameConfig::Instance().APKVersionConfig] {
    DownloadedListSong downloaded{ListSongServersConfig::Parse(*body)};
    auto& catalogue = downloaded.catalogue;
    // A catalogue that asks for more than APKVersionConfig is dropped like an unreadable or empty
    // one: MinVersionSupport 20 against 18 goes, 18 against 18 stays.
    if (!catalogue || catalogue->ListSong.empty() || catalogue->MinVersionSupport > newestData) catalogue.reset();
    if (catalogue) downloaded.sealed = sealer.Seal(*body).value_or("");
    return downloaded;
  };
  auto adopt = [this, fileName, body](DownloadedListSong downloaded) {
    // The catalogue loaded earlier is left untouched when the downloaded one is refused.
    if (!downloaded.catalogue) {
      DownloadSongStatus = Error;
      return ProcessGameStatusAfterLoadData(true);
    }
    m_listSong = std::move(*downloaded.catalogue);
    SaveDownloadedListSong(fileName, body, std::move(downloaded.sealed), 2);
  };
  engine::Worker::Run(engine::Worker::Lane::Decode, *this, std::move(job), std::move(adopt));
}

// The status, and so readiness, wait for the cache to be written. A failed write leaves the old cache whole, so it is
// simply tried once more, sealed afresh.
void GameManager::SaveDownloadedListSong(const std::string& fileName, std::shared_ptr<const std::string> body,
                                         std::string sealed, int attemptsLeft) {
  const auto written = [this, fileName, body, attemptsLeft](bool succeeded) {
    // Counting from 2, a first failure seals again and comes back with 1; a second one finds 1 <=
    // 1 and ends in Error.
    if (succeeded || attemptsLeft <= 1) {
      DownloadSongStatus = succeeded ? Success : Error;
      return ProcessGameStatusAfterLoadData(true);
    }
    auto reseal = [body, sealer = SaveFile::SealerFor(ZBGameConfig::SaveSetting())] {
      return sealer.Seal(*body).value_or("");
    };
    engine::Worker::Run(engine::Worker::Lane::Decode, *this, std::move(reseal),
                        [this, fileName, body, attemptsLeft](std::string again) {
                          SaveDownloadedListSong(fileName, body, std::move(again), attemptsLeft - 1);
                        });
  };
  // A failed seal arrives as empty text and uses up an attempt just as a failed write does.
  if (sealed.empty()) return written(false);
  engine::Files::WriteInBackground(fileName, std::move(sealed), engine::Bind(*this, written));
}

void GameManager::ProcessGameStatusAfterLoadData(bool needDownloadFile) {
  if (RemoteConfigData().IsBasicListSong) {
    // Emptied so that no server songs remain if the basic list can't be read.
    m_listSong = {};
  } else {
    const bool hasSongs = !m_listSong.ListSong.empty();
    // After a download its own status counts, otherwise that of the local load. A failed version
    // check therefore doesn't spoil a good local catalogue.
    const bool succeeded = (needDownloadFile ? DownloadSongStatus : LoadListSongStatus) == Success;
    // Unless the correct list is insisted on, whatever songs are in force will do, and readiness
    // only asks whether there are any. Otherwise a failure goes on to the basic list.
    if ((succeeded && hasSongs) || !ZBGameConfig::Instance().MusicGameSetting.IsForceLoadCorrectListSong) {
      return SetMusicGameDataReady(hasSongs);
    }
  }
  // The result of the load is needed too, because a failed one leaves the former songs in place.
  SetMusicGameDataReady(LoadListSongBasic() && !m_listSong.ListSong.empty());
}

bool GameManager::LoadListSongBasic() {
  auto basic = ReadBuiltInCatalogue(GameDataFilePath::LIST_SONG_BASIC_PATH);
  LoadListSongStatus = basic ? Success : Error;
  if (basic) m_listSong = std::move(*basic);
  return basic.has_value();
}

std::string GameManager::GetFileNameChangeByConfig(const std::string& fileName) {
  // The prefix goes in front and the index or location behind: "list" with prefix "abc" and
  // SongIndex 3 becomes "abc_list_3".
  return GetFileNameSpecificLocation(Prefix().empty() ? fileName : Prefix() + "_" + fileName);
}

std::string GameManager::GetFileNameSpecificLocation(const std::string& fileName) {
  const RemoteConfigDataModel& config = RemoteConfigData();
  // A set index overrides country and region, and no location is logged.
  if (config.SongIndex != 0) return fileName + "_" + std::to_string(config.SongIndex);

  const ZBGameConfig& settings = ZBGameConfig::Instance();
  const bool isFaked = settings.IsDebugMode && !settings.DebugConfig.CurrentCountry.empty();
  const std::string country = isFaked ? settings.DebugConfig.CurrentCountry : GetCountryCode();
  std::optional<std::string> location;
  if (config.SongUseCountry && Contains(m_localizeSupport.ListCountry, country)) location = country;
  for (const RegionDataModel& region : m_localizeSupport.ListRegion) {
    // Regions count only when the country itself gave no name, and the first match in the list
    // wins.
    if (!location && config.SongUseRegion && Contains(region.ListCountry, country)) location = region.ID;
  }
  TrackingManager::Instance().LogEvent(TrackingEventName::USER_LOCATION_DETECTED, location.value_or("global"));
  return location ? fileName + "_" + *location : fileName;
}

std::string GameManager::GetCountryCode() {
  // A bridge that fails is no reason to go without a catalogue.
  const std::string network = engine::GetDevice().NetworkCountry().value_or("");
  return network.empty() ? CountryCodeOf(engine::GetDevice().Language()) : engine::text::ToUpper(network);
}

const std::vector<ListSongAlbum>* GameManager::GetAllSongAlbums() {
  // A failed load isn't remembered, so the next call tries again. Once filled, the list is kept.
  if (!m_allSongAlbums)
    m_allSongAlbums = Resources::LoadRecord<std::vector<ListSongAlbum>>(GameDataFilePath::LIST_ALBUM_DATA);
  return m_allSongAlbums ? &*m_allSongAlbums : nullptr;
}

}  // namespace sonarra
