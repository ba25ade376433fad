/*
 * Runs the working parts of the search menu: song tiles, the short rows that hold them, shortcut
 * buttons and genre chips. A row loads its list when it is enabled, cuts it to a few songs and
 * fills tiles as the scroller asks for them. Shortcut buttons hold the choice they stand for and
 * pass it to the board, which changes the panel. Ownership in the profile decides whether a tile
 * plays its song or starts an unlock.
 */
#include "home/search/menu_items.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/search/ui_board_search.h"
#include "home/songs/ui_star_display.h"

namespace sonarra {

namespace {

bool IsLocked(const SongRef& song) { return !ProfileManager::Instance().IsOwnedSongPremium(song); }

}  // namespace

void UISongSearchItem::SetUp(SongRef song, engine::Sprite sprite, std::string_view location) {
  // song has been moved from after this, so the lines below read m_songData.
  m_songData = std::move(song);
  m_location = location;
  m_txtName->SetText(m_songData->Name);
  m_starDisplay->DisplaySongStar(m_songData->ID);
  SetBackground(sprite);
  SetupAdsStatus();
}

void UISongSearchItem::SetBackground(engine::Sprite sprite) { m_imgDisk->SetSprite(sprite); }

void UISongSearchItem::SetupAdsStatus() { m_imgAds->SetActive(IsLocked(m_songData)); }

void UISongSearchItem::PlaySong() {
  GameManager::Instance().PlaySongWithMode(m_songData);
  TrackingManager::Instance().LogEvent(TrackingEventName::BOARD_SEARCH_SONG_START,
                                       TrackingEventParameterName::PLACEMENT, m_location);
}

void UISongSearchItem::OnButtonPlay() {
  SoundManager::Instance().PlayButtonSound();
  IsLocked(m_songData) ? AdsManager::Instance().UnlockSong(m_songData) : PlaySong();
}

void UISongSearchListHorizontal::OnEnable() {
  Init();
  RefreshView();
}

// With 8 songs, five tiles and the See all button are shown; with exactly 5 the button is hidden,
// and with 0 the empty note appears. ReloadData comes last, because GetNumberOfCells returns the
// count set here.
void UISongSearchListHorizontal::RefreshView() {
  m_listSongData = SongsOf(m_songSearchType);
  if (m_songSearchType == SongSearchType::NewRelease) SortSongByAds();
  const int count = static_cast<int>(m_listSongData.size());
  m_listSongCount = std::min(count, m_maxItemDisplay);
  m_objEmptyItem->SetActive(count == 0);
  m_btnSeeAll->SetActive(count > m_maxItemDisplay);
  m_scroller->ReloadData();
}

// The partition is stable: owned A, locked B, owned C, locked D become B, D, A, C.
void UISongSearchListHorizontal::SortSongByAds() { std::ranges::stable_partition(m_listSongData, IsLocked); }

engine::Node* UISongSearchListHorizontal::GetCellView(int row) {
  const SongRef& song = m_listSongData[row];
  auto& cell = m_scroller->TakeCell<UISongSearchItem>(m_cellView);
  cell.SetUp(song, m_tabController->GetDiskTexture(song, row), NameOf(m_songSearchType));
  return &cell.GetNode();
}

void UISongSearchListHorizontal::OnButtonSeeAll() {
  SoundManager::Instance().PlayButtonSound();
  m_tabController->ChangeSearchType(m_songSearchType);
}

void UISongSearchTypeItem::OnButtonChangeSearchType() {
  SoundManager::Instance().PlayButtonSound();
  m_boardController->ChangeSearchType(m_searchType);
}

void UISongSearchTypeItem::OnButtonChangeSearchDifficult() {
  SoundManager::Instance().PlayButtonSound();
  m_boardController->ChangeSearchDifficult(m_difficult);
}

void UISearchTagItem::ChangeStatus(bool selected) {
  m_isSelected = selected;
  m_objSelected->SetActive(selected);
  m_imgStatus->SetSprite(m_sprStatus[selected ? 1 : 0]);
}

void UISearchTagItem::ChangeStatus() {
  SoundManager::Instance().PlayButtonSound();
  ChangeStatus(!m_isSelected);
}

}  // namespace sonarra
