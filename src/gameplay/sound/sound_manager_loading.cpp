/*
 * Brings in a song's audio and its level separately, and announces success once both are there.
 * Audio is taken from the clip already held, a built-in file, the download folder or the server; a
 * finished download goes back through LoadSongMp3, which then finds the file on disk. The level
 * takes a similar path through LoadSongData and AdoptSongData. Late answers are told apart by
 * m_wantedSongID, m_loadCount and m_decodeCount, and CheckLoadSong joins the two halves.
 */
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/config/zb_game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/storage/file_limits.h"
#include "core/storage/storage_manager.h"
#include "engine/data/log.h"
#include "gameplay/level/song_music_data_model.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using engine::Files;
using engine::Resources;
using engine::SaveFile;

namespace {

// The same name serves in the resources, in the data folder and on the server.
std::string FileOf(const SongDataModel& song, std::string_view extension) {
  return GameDataFilePath::MUSIC_PATH + ("/" + song.SongNameDownload).append(extension);
}

// A level may be stored as a save file or as plain text.
std::string ReadBuiltInLevel(const SongDataModel& song) {
  auto text =
      SaveFile::LoadFromResources(FileOf(song, SoundManager::SONG_DATA_EXTENSION), engine::SaveSettings::Default());
  // An empty result sends LoadSongData on to the download folder.
  return text ? *text : Resources::LoadText(FileOf(song, "")).value_or("");
}

std::string ReadCachedLevel(const std::string& file) {
  auto text = SaveFile::Load(file, ZBGameConfig::SaveSetting(), file_limits::kDownload);
  return text ? *text : Files::Read(file, file_limits::kDownload).value_or("");
}

}  // namespace

void SoundManager::LoadSongMode(const SongRef& songData, Progress onDownloadProgress) {
  StopSongListening();
  LoadSong(songData, std::move(onDownloadProgress));
}

void SoundManager::LoadSong(const SongRef& songData, Progress onDownloadProgress) {
  ++m_loadCount;
  m_isLoadSongDataSuccess = m_isLoadSongMp3Success = false;
  // The name becomes part of a file path. LoadSongData has no check of its own and relies on this
  // one.
  if (!songData || !StorageManager::IsPlainName(songData->SongNameDownload)) return FailLoad();
  // The audio must go first: for a new song LoadSongMp3 sets m_wantedSongID and clears both
  // success flags, which would wipe out a level adopted before it.
  LoadSongMp3(songData, std::move(onDownloadProgress), true);
  LoadSongData(songData);
}

void SoundManager::LoadSongMp3Mode(const SongRef& songData, Progress onDownloadProgress, bool reset) {
  // A level left over from a load whose audio failed would turn this into that load's success, and nothing would play.
  if (m_currentSongIDLoaded != songData->ID && !IsDownloadSong(songData->ID)) m_isLoadSongDataSuccess = false;
  LoadSongMp3(songData, std::move(onDownloadProgress), reset, Then::Listen);
}

void SoundManager::LoadSongMp3(const SongRef& songData, Progress onDownloadProgress, bool reset, Then then) {
  const int id = songData->ID;
  // The latest request decides. A LoadSong that joins a decode begun for listening turns it back
  // to Wait, so the song doesn't start by itself.
  m_whenReady = then;
  if (std::exchange(m_wantedSongID, id) != id) {
    // Makes a decode still running for the previous song outdated, so its clip is dropped on
    // arrival.
    ++m_decodeCount;
    m_isLoadSongDataSuccess = m_isLoadSongMp3Success = false;
    m_currentSongIDLoaded = -1;
    CurrentDownloadProcess = 0;
  }
  // The clip outlives a change of request: if 7 is loaded, 8 is asked for and 7 is asked for again
  // before 8 is decoded, 7 is ready at once.
  if (m_clipSongID == id) {
    if (reset) StopSong();
    m_currentSongIDLoaded = id;
    return OnSongMp3Ready();
  }
  // A decode or a download of this very song is under way, and will finish this load too.
  if (m_currentSongIDLoaded == id || IsDownloadSong(id)) return;
  if (!StorageManager::IsPlainName(songData->SongNameDownload)) return FailLoad();

  const std::string file = FileOf(*songData, SONG_EXTENSION);
  const std::string builtIn = songData->IsLocal ? Resources::BytesPath(file) : "";
  if (!builtIn.empty()) return LoadSongMp3ByPath(songData, builtIn, false);
  if (Files::Exists(file)) return LoadSongMp3ByPath(songData, Files::FullPath(file), true);
  DownloadSongMp3(songData, std::move(onDownloadProgress));
}

void SoundManager::LoadSongMp3ByPath(const SongRef& songData, const std::string& path, bool isCached) {
  // Set when decoding starts, not when it ends, so that a repeated request for this song joins it
  // instead of decoding twice.
  m_currentSongIDLoaded = songData->ID;
  engine::AudioClips::LoadFile(*this, path, [=, this, decode = ++m_decodeCount](const engine::AudioClipResult& result) {
    if (!result.clip) {
      engine::Log::Error("Error loading OGG file: " + result.error);
      // Done before the check for an outdated decode, so a file that can't be decoded is removed
      // even if another song is wanted by now, and the next request downloads it again.
      if (isCached) Files::Delete(FileOf(*songData, SONG_EXTENSION));
    }
    if (decode != m_decodeCount) return;
    if (!result.clip) {
      m_currentSongIDLoaded = -1;
      return FailLoad();
    }
    m_audioSource.SetClip(result.clip);
    // Recorded before OnSongMp3Ready, whose listeners may ask for this song again and must find
    // its clip held.
    m_clipSongID = songData->ID;
    OnSongMp3Ready();
  });
}

void SoundManager::DownloadSongMp3(const SongRef& songData, Progress onDownloadProgress) {
  const int id = songData->ID;
  m_listSongDownloading.push_back(id);
  PostEvent(ZBEventID::LoadSongDownloadStart);
  if (!onDownloadProgress) {
    CurrentDownloadProcess = 0;
    onDownloadProgress = [this, id](float share) {
      if (id == m_wantedSongID) OnDownloadProgress(share);
    };
  }
  const auto ended = [this, songData](bool succeeded) {
    // The id must leave the list before LoadSongMp3 runs, or IsDownloadSong would take the
    // download as still under way and the load would never finish.
    std::erase(m_listSongDownloading, songData->ID);
    if (songData->ID == m_wantedSongID) succeeded ? LoadSongMp3(songData, {}, false, m_whenReady) : FailLoad();
    // The cell that shows this download must stop doing so, however it ended.
    PostEvent(TonkaraEventID::UpdateSongPreview);
  };
  StorageManager::Instance().DownloadFile(FileOf(*songData, SONG_EXTENSION),
                                          {.downloadSuccess = [ended] { ended(true); },
                                           .downloadFailed = [ended] { ended(false); },
                                           .downloadProgress = std::move(onDownloadProgress),
                                           .isUseURLBackup = true});
}

void SoundManager::OnSongMp3Ready() {
  m_isLoadSongMp3Success = true;
  PostEvent(ZBEventID::LoadSongMP3Success);
  // When the level is in too, this clears the audio flag, and CheckToPlayListeningSong below then
  // starts nothing.
  CheckLoadSong();
  if (m_whenReady == Then::Listen) CheckToPlayListeningSong();
}

void SoundManager::LoadSongData(const SongRef& songData) {
  if (std::string builtIn = songData->IsLocal ? ReadBuiltInLevel(*songData) : ""; !builtIn.empty()) {
    return AdoptSongData(std::move(builtIn), "");
  }
  const std::string file = FileOf(*songData, SONG_DATA_EXTENSION);
  if (Files::Exists(file)) return AdoptSongData(ReadCachedLevel(file), file);

  ++m_levelDownloads;
  const auto ended = [this, songData, file, load = m_loadCount](bool succeeded) {
    --m_levelDownloads;
    // Two checks: the count catches a newer LoadSong, even of the same song, and the id catches a
    // listening or preview request, which changes the song without raising the count.
    if (load != m_loadCount || songData->ID != m_wantedSongID) return;
    succeeded ? AdoptSongData(ReadCachedLevel(file), file) : FailLoad();
  };
  StorageManager::Instance().DownloadFile(
      file, {.downloadSuccess = [ended] { ended(true); }, .downloadFailed = [ended] { ended(false); }});
}

void SoundManager::AdoptSongData(std::string text, const std::string& cachedFile) {
  if (!SongMusicDataModel::Parse(text)) {
    // Removed, so that the next try fetches it again.
    if (!cachedFile.empty()) Files::Delete(cachedFile);
    return FailLoad();
  }
  SongDataString = std::move(text);
  m_isLoadSongDataSuccess = true;
  CheckLoadSong();
}

void SoundManager::CheckLoadSong() {
  if (!m_isLoadSongMp3Success || !m_isLoadSongDataSuccess) return;
  // Both flags are used up, so one pair of audio and level gives one success event.
  m_isLoadSongMp3Success = m_isLoadSongDataSuccess = false;
  SoundLength = static_cast<float>(GetCurrentSongLength());
  PostEvent(ZBEventID::LoadSongSuccess);
}

void SoundManager::FailLoad() { PostEvent(ZBEventID::LoadSongFailed); }

bool SoundManager::IsDownloadSong(int songID) const { return Contains(m_listSongDownloading, songID); }

}  // namespace sonarra
