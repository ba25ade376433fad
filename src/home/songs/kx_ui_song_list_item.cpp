/*
 * Runs a song's row, which offers either play or the ways to unlock. SetUp stores and shows the
 * song through SongCell, then SetupStatusSong chooses the buttons by ownership. That choice is
 * made again on an unlock event and after a purchase. The button handlers use the stored song
 * without a check, so SetUp has to come first.
 */
#include "home/songs/kx_ui_song_list_item.h"

#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/text_widgets.h"
#include "engine/data/text.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

namespace {

constexpr std::size_t kLongestName = 33;

// A shorter size after the cut shows that something was dropped, and only then are the dots added.
// They come on top of kLongestName.
std::string ShortName(const std::string& name) {
  const std::string_view start = engine::text::Cut(name, kLongestName);
  return start.size() == name.size() ? name : std::string(start) + "...";
}

int PriceOf(const SongRef& song) { return GameManager::Instance().ListSong().GetPriceOfSong(song->ID); }

}  // namespace

void KX_UISongListItem::OnEnable() {
  // The base call subscribes to the preview and favourite events, which the row would otherwise
  // miss.
  SongCell::OnEnable();
  RegisterListener(*this, TonkaraEventID::UserUnlockASong, &KX_UISongListItem::SetupStatusSong);
}

void KX_UISongListItem::OnDisable() {
  SongCell::OnDisable();
  RemoveListener(*this, TonkaraEventID::UserUnlockASong, &KX_UISongListItem::SetupStatusSong);
}

void KX_UISongListItem::SetUp(const SongRef& song, engine::Sprite sprDisk, int index) {
  if (!song) return;
  SetupInformation(song, sprDisk, index);
  SetupStatusSong();
  SetupFavoriteStatus();
}

void KX_UISongListItem::SetupInformation(const SongRef& song, engine::Sprite sprDisk, int index) {
  ShowSong(song, ShortName(song->Name), sprDisk, index);
  _tagHotSong->SetActive(song->isHotSong);
}

void KX_UISongListItem::SetupStatusSong() {
  if (!m_songData) return;
  // On the result screen the tutorial's reward counts as owned before it is unlocked; OnButtonPlay
  // does the unlocking.
  const bool isGift = GameManager::IsRewardTutorialSong && ZBSceneManager::CurrentScene() == SceneID::GameResult;
  const bool isOwned = isGift || ProfileManager::Instance().IsOwnSong(m_songData);
  m_btnPlay->SetActive(isOwned);
  _objStars->SetActive(isOwned);
  m_btnPlayAds->SetActive(!isOwned);
  _iconLock->SetActive(!isOwned);
  // An owned song's price label keeps its old text, which is hidden along with the buy button.
  if (!isOwned) m_txtPrice->SetText(std::to_string(PriceOf(m_songData)));
}

void KX_UISongListItem::ShowPreviewStatus() {
  SongCell::ShowPreviewStatus();
  // The still text holds the shortened name, so the marquee is given the full one from the song.
  // Only one of them shows at a time.
  const bool isListening = m_currentStatus == UISongStatus::Listening;
  m_txtSongName->SetActive(!isListening);
  isListening ? _textSlide->StartRun(m_songData->Name) : _textSlide->StopRun();
}

void KX_UISongListItem::OnButtonPlay() {
  SongCell::OnButtonPlay();
  if (!GameManager::IsRewardTutorialSong) return;
  ProfileManager::Instance().UnlockSong(m_songData);
  ProfileManager::Instance().SetIsKeepPlayingAffterCompleteTutorial(true);
}

void KX_UISongListItem::OnBtnBuy() {
  SoundManager::Instance().PlayButtonSound();
  ProfileManager& profile = ProfileManager::Instance();
  const int price = PriceOf(m_songData);
  // A balance equal to the price is enough: at a price of 100, 100 coins buy the song, while 99
  // bring up the notice and nothing is spent.
  if (profile.Coin() < price) {
    return UIPopUpManager::Instance()->CreateNotificationPopUp("Notification",
                                                               "You don't have enough coin to buy this song!");
  }
  profile.UnlockSong(m_songData);
  profile.CurrencyCoinSpend(price, "song_" + std::to_string(m_songData->ID), profile.Level());
  SetupStatusSong();
}

}  // namespace sonarra
