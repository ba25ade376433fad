/*
 * Fills a song card with the cover, names, score and hit counts, and reveals its stars or crowns
 * one by one. The card either sets itself up in Start from the profile's record or, when set up
 * manually, waits for its owner to call SetupSongInformation and DisplayStar. Each reveal is a
 * routine held in m_reveal, so that a new one can replace it.
 */
#include "home/result/ui_song_information.h"

#include <fmt/core.h>

#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

namespace {

constexpr double kTimePerAward = 0.5;
constexpr double kTimeBeforeFanfare = 0.2;

}  // namespace

void UISongInformation::Start() {
  if (m_isManualSetup) return;
  SetupSongInformation();
  DisplayRecordedStar(false);
}

void UISongInformation::SetupSongInformation() {
  const GameManager& game = GameManager::Instance();
  const SongRef& song = game.CurrentSong;
  m_imgSongCover->SetSprite(Music_TextureStoreManager::Instance().GetSongCover(song, 1, true));
  m_txtSongName->SetText(song->Name);
  // The author's label is optional; the other texts must be there.
  if (m_txtSongAuthor) m_txtSongAuthor->SetText(song->Author);
  m_txtScore->SetText(m_isEndGame
                          ? "Score: " + std::to_string(game.Song_CurrentScore)
                          : m_desScore + std::to_string(ProfileManager::Instance().Music_GetHighscoreTaked(song->ID)));
  // A run for the crowns presses more tiles than the song has.
  const int tiles = std::max(*SonarraGamePlay::CountListTileData, *SonarraGamePlay::NumTileConsumed);
  m_txtPerfect->SetText(fmt::format(DES_PERFECT, *SonarraGamePlay::NumPerfectTiles, tiles));
  m_txtGreat->SetText(fmt::format(DES_GREAT, *SonarraGamePlay::NumGreatTiles, tiles));
}

void UISongInformation::DisplayStar(int star, int crown, bool hasSound) {
  // Two routines at once would switch the same awards on and off.
  m_reveal.Stop();
  m_reveal = StartRoutine(IETakeStar(star, crown, hasSound));
}

void UISongInformation::DisplayRecordedStar(bool hasSound) {
  const int id = GameManager::Instance().CurrentSong->ID;
  const ProfileManager& profile = ProfileManager::Instance();
  DisplayStar(profile.Music_GetStarTaked(id), profile.Music_GetCrownTaked(id), hasSound);
}

engine::Routine UISongInformation::IETakeStar(int star, int crown, bool hasSound) {
  // Any crown hides the stars: 3 stars and 2 crowns show two crowns and no star row.
  m_objFXCrown->SetActive(crown > 0);
  m_objFXStar->SetActive(crown <= 0);
  const Awards& awards = crown > 0 ? m_vfxCrown : m_vfxStar;
  for (engine::ParticleSystem* award : awards) award->SetActive(false);

  // The row has three places, so 5 crowns show as 3.
  const int count = std::min<int>(crown > 0 ? crown : star, awards.size());
  for (int i = 0; i < count; ++i) {
    awards[i]->SetActive(true);
    awards[i]->Play();
    if (hasSound) SoundManager::Instance().PlaySound(SoundManager::RESULT_CROWN_DONE);
    co_await engine::Seconds(kTimePerAward);
  }
  if (!hasSound || count <= 0) co_return;
  co_await engine::Seconds(kTimeBeforeFanfare);
  // Comes 0.5 + 0.2 = 0.7 seconds after the last award. The sound follows the star count even when
  // crowns are shown.
  SoundManager::Instance().PlaySound(SoundManager::RESULT_STAR + std::to_string(star));
}

engine::Routine UISongInformation::IEAnimAppearDisk() {
  m_fxDiskAppear->SetActive(true);
  co_await engine::Seconds(m_timeFXIdle);
  m_fxDiskLoop->SetActive(true);
}

}  // namespace sonarra
