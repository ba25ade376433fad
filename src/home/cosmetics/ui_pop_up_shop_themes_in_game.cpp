/*
 * Runs the shop tab for tile themes and the strip of tabs it belongs to. UpdateView reads the
 * stored theme, builds the buttons on the first opening and redraws. A tap then changes the
 * selected theme, while the one in use changes, and is stored, through the Use button or a
 * rewarded ad; the two ids and the ownership decide which action buttons show. UIShopTabView keeps
 * its own state and swaps tabs through SwitchTo.
 */
#include "home/cosmetics/ui_pop_up_shop_themes_in_game.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/main_game_utils.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/ui_button_themes_in_game.h"
#include "home/cosmetics/cosmetic_catalogues.h"

namespace sonarra {

using engine::Prefs;

namespace {

constexpr float kShortPhoneRatio = 1.7777778f;
constexpr float kShortPhoneScale = 0.8f;
constexpr engine::Vec2 kTabSize{476, 108};

}  // namespace

void UIPopUpShopThemesInGame::UpdateView() {
  ScalePreview();
  GetThemesID();
  CreateButton();
  UpdateButtonView();
  UpdatePreview();
  StartRoutine(IEMoveScrollToCurrentThemes());
}

void UIPopUpShopThemesInGame::ScalePreview() {
  const bool isShortPhone = !MainGameUtils::isTablet() && MainGameUtils::deviceRatio() <= kShortPhoneRatio;
  m_boardPreview->SetScale(isShortPhone ? kShortPhoneScale : 1);
}

void UIPopUpShopThemesInGame::GetThemesID() {
  // The stored number must lie within the list's length: with 5 themes, 0 to 4 are taken, and 5 or
  // a negative one falls back to 0.
  const int stored = Prefs::GetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME);
  m_currentThemeUsing = stored >= 0 && stored < std::ssize(ThemesInGameDatabase::Instance().ListThemes) ? stored : 0;
  m_currentThemesSelected = m_currentThemeUsing;
}

void UIPopUpShopThemesInGame::CreateButton() {
  // Buttons are made once and kept. An empty database leaves the map empty, so the next opening
  // tries again.
  if (!m_dicButtonThemes.empty()) return;
  for (const ThemesInGameConfig& theme : ThemesInGameDatabase::Instance().ListThemes) {
    auto* button = m_preButtonThemes.Instantiate(m_row->Content()).Get<UIButtonThemesInGame>();
    button->GetNode().SetName(theme.Name);
    button->SetupClickAction([this](int id) { OnSelectThemes(id); }, theme.ID);
    m_dicButtonThemes.emplace(theme.ID, button);
  }
  UpdateButtonTextures();
}

void UIPopUpShopThemesInGame::UpdateButtonTextures() {
  for (const auto& [id, button] : m_dicButtonThemes) {
    button->Setup(ThemesInGameDatabase::Instance().GetThemes(id).Icon, ProfileManager::Instance().IsThemeOwned(id),
                  id == m_currentThemesSelected);
  }
}

void UIPopUpShopThemesInGame::UpdateButtonView() {
  for (const auto& [id, button] : m_dicButtonThemes) button->SetupStatus(id == m_currentThemesSelected);
  const bool isOwned = ProfileManager::Instance().IsThemeOwned(m_currentThemesSelected);
  const bool isInUse = m_currentThemesSelected == m_currentThemeUsing;
  // A theme not owned shows the ad button alone, an owned one in use shows the in-use mark with
  // Play, and an owned one not in use shows Use.
  m_btnUnlockAds->SetActive(!isOwned);
  m_btnInUse->SetActive(isOwned && isInUse);
  m_btnUse->SetActive(isOwned && !isInUse);
  m_btnPlay->SetActive(isOwned && isInUse);
}

void UIPopUpShopThemesInGame::UpdatePreview() {
  const int id = m_currentThemesSelected;
  // Looks each preview up once: try_emplace finds the kept sprite or adds an entry that is filled
  // at once.
  const auto [cached, isNew] = m_dicTexturePreview.try_emplace(id);
  if (isNew) cached->second = engine::Sprite::Find(ThemesInGameDatabase::GetThemesPreviewPath(id));
  m_imgPreview->SetSprite(cached->second);
  m_txtName->SetText(ThemesInGameDatabase::Instance().GetThemes(id).Name);
}

engine::Routine UIPopUpShopThemesInGame::IEMoveScrollToCurrentThemes() {
  co_await engine::NextFrame();
  const auto selected = m_dicButtonThemes.find(m_currentThemesSelected);
  if (selected == m_dicButtonThemes.end()) co_return;
  engine::Node& content = m_row->Content();
  content.Layout();
  const float fromLeft = selected->second->GetNode().LocalPosition().x - content.LocalRect().min.x;
  // Puts the button in the middle of the row: one 900 from the content's left edge in a row 600
  // wide gives an offset of 600.
  m_row->SetOffset(fromLeft - m_row->GetNode().Size().x / 2);
}

void UIPopUpShopThemesInGame::OnSelectThemes(int id) {
  m_currentThemesSelected = id;
  UpdateButtonView();
  UpdatePreview();
}

void UIPopUpShopThemesInGame::ChangeThemesUsing() {
  m_currentThemeUsing = m_currentThemesSelected;
  Prefs::SetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME, m_currentThemeUsing);
}

void UIPopUpShopThemesInGame::OnButtonUse() {
  SoundManager::Instance().PlayButtonSound();
  ChangeThemesUsing();
  UpdateButtonView();
}

void UIPopUpShopThemesInGame::OnButtonUnlockAds() {
  // The ad pays for what was selected when it was asked for, however long it takes to load.
  AdsManager::Instance().ViewRewardedVideo(
      engine::Bind(*this, [this, id = m_currentThemesSelected] { OnThemeEarned(id); }), {}, AdsManager::UNLOCK_THEME);
}

// Selects and uses the earned theme even if another was tapped in the meantime. The unlocking
// comes first because the redraws ask what is owned, and the textures are redone since ownership
// is part of their Setup.
void UIPopUpShopThemesInGame::OnThemeEarned(int id) {
  ProfileManager::Instance().UnlockTheme(id);
  m_currentThemesSelected = id;
  ChangeThemesUsing();
  UpdateButtonView();
  UpdateButtonTextures();
  UpdatePreview();
  TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_THEMES, std::to_string(id));
}

void UIPopUpShopThemesInGame::OnButtonPlay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager& game = GameManager::Instance();
  const int id = Prefs::GetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, game.ListSong().FirstSongID);
  // The first song stands in if no last one is stored; an id that gives no song starts nothing.
  if (const SongRef song = game.GetSongData(id)) game.PlaySongWithMode(song);
}

void UIShopTabView::Start() {
  for (int i = 0; i < std::ssize(m_tabs); ++i) {
    EnableTab(i, false);
    m_tabs[i]->Parent().SetSize({kTabSize.x * MainGameUtils::deviceWidthMultiplier(), kTabSize.y});
  }
  SelectTab(kThemes);
}

void UIShopTabView::EnableTab(int indexTab, bool isEnable) {
  // Covers the other two lists as well, so they must be as long as m_tabs.
  if (indexTab < 0 || indexTab >= std::ssize(m_tabs)) return;
  m_tabs[indexTab]->SetColor(isEnable ? engine::kBlack.WithAlpha(0) : engine::kWhite);
  m_txtTabs[indexTab]->SetColor(isEnable ? m_colorOn : m_colorOff);
  m_tabContents[indexTab]->SetActive(isEnable);
}

void UIShopTabView::SelectTab(int indexTab) {
  m_currentTab = indexTab;
  EnableTab(indexTab, true);
}

void UIShopTabView::SwitchTo(int indexTab) {
  SoundManager::Instance().PlayButtonSound();
  // Closed before SelectTab overwrites m_currentTab, or the new tab would be the one turned off.
  // Tapping the open tab closes and reopens it.
  EnableTab(m_currentTab, false);
  SelectTab(indexTab);
}

}  // namespace sonarra
