#include "home/songs/ui_home_song_list.h"

#include "core/catalogue/game_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/shell/ui_menu_home_controller.h"

namespace sonarra {

namespace {

constexpr int kDailyRow = 2;

}  // namespace

void UIButtonHomeCategory::Active(bool isActive) {
  m_bgOn->SetActive(isActive);
  m_bgOff->SetActive(!isActive);
  if (m_txtContent) m_txtContent->SetColor(isActive ? m_colorTextActive : m_colorTextNormal);
}

void UIButtonHomeCategory::OnClickButton() {
  SoundManager::Instance().PlayButtonSound();
  if (m_onClickBtn) m_onClickBtn(m_SongLabel);
}

void UIHomeSongList::Start() {
  for (UIButtonHomeCategory* button : m_btnSongCat) {
    button->SetUp(engine::Bind(*this, &UIHomeSongList::OnButtonChangeListSong));
  }
  SetUp(SongLabel::None);
}

void UIHomeSongList::OnButtonChangeListSong(SongLabel songLabel) {
  SoundManager::Instance().PlayButtonSound();
  SetUp(songLabel);
}

void UIHomeSongList::SetUp(SongLabel songLabel) {
  m_currentSongLabel = songLabel;
  for (UIButtonHomeCategory* button : m_btnSongCat) button->Active(button->Label() == songLabel);
  SetUp(GameManager::Instance().Music_GetListSongLabel(songLabel));
}

void UIHomeSongList::SetUp(SongList listSong) {
  TakeSongs(std::move(listSong));
  if (m_currentSongLabel == SongLabel::None) AddSongDaily();
  RefreshView();
  m_objEmpty->SetActive(m_listSongData.empty());
}

void UIHomeSongList::AddSongDaily() {
  if (!GameManager::Instance().UI_EnableSongDaily) return;
  const SongRef song = DailySong();
  IdSongDailyFree = song ? song->ID : -1;
  if (!song) return;
  RemoveSong(song->ID);
  InsertDailySong(song, kDailyRow);
}

engine::Sprite UIHomeSongList::CoverOf(int row) const {
  return Music_TextureStoreManager::Instance().GetSongCover(m_listSongData[row], row,
                                                            UIMenuHomeController::IsSongCustomCover);
}

}  // namespace sonarra
