/*
 * Runs the search board as a stack of panels, m_stackTab, with the menu at the bottom and, at
 * rest, the visible panel on top. Lists and albums slide in through ExpandTab and out through
 * CloseExpandTab; the name panel is swapped in place by SelectTab and CancelTab. m_isMovingListTag
 * turns away list buttons while a slide runs, and m_slide.Complete ends one early, callback
 * included, so the stack is settled before it is read. The present text, difficulty and album are
 * kept here, since hidden panels may forget theirs and RestoreLastScreen has to fill them again.
 */
#include "home/search/ui_board_search.h"

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "engine/ui/input_field.h"
#include "gameplay/sound/sound_manager.h"
#include "home/albums/album_lists.h"
#include "home/search/result_panels.h"
#include "home/shell/ui_menu_home_controller.h"
#include "home/songs/ui_song_texture_store.h"

namespace sonarra {

using engine::Node;
using Stage = UIBoardSearch::BoardSearchStage;

namespace {

constexpr float kSlideDistance = 1200;
constexpr float kSlideSeconds = 0.3f;

void ShowInPlace(Node& panel) {
  panel.SetLocalPosition({0, 0});
  panel.SetActive(true);
}

}  // namespace

void UIBoardSearch::Start() {
  UIPopUp::Start();
  InitListSongAlbum();
  RestoreLastScreen();
}

void UIBoardSearch::OnEnable() {
  UIPopUp::OnEnable();
  // The stack is empty until a panel has been shown; Start does the first restore.
  if (!m_stackTab.empty()) StartRoutine(IERestoreAfterPanels());
}

// Leaving the tab makes the panels forget their search and their album; they are enabled again after the board.
engine::Routine UIBoardSearch::IERestoreAfterPanels() {
  co_await engine::EndOfFrame();
  RestoreLastScreen();
}

// A difficulty list counts too, so selecting the field there does not put the name panel on top.
bool UIBoardSearch::IsSearching() const {
  return CurrentStage() == Stage::SearchName || CurrentStage() == Stage::SearchDifficult;
}

void UIBoardSearch::RestoreLastScreen() {
  // Runs a pending slide's callback too, so a panel that was opening is already on the stack.
  m_slide.Complete();
  m_boardMenu->SetActive(false);
  m_boardListSongSearched->SetActive(false);
  m_boardListSearchTag->SetActive(false);
  m_boardSongAlbumListTag->SetActive(false);
  if (m_stackTab.empty()) m_stackTab.push_back({Stage::Normal, m_boardMenu});
  // Shown before it is filled, as the name panel empties itself on showing.
  ShowInPlace(*m_stackTab.back().panel);

  if (CurrentStage() == Stage::SearchName) {
    // Without the event, as OnValueChangedSongName would run the search a second time.
    m_inputTextSearch->SetTextWithoutNotify(m_currentNameSearching);
    m_btnCancelSearching->SetActive(true);
    m_boardListSongSearched->SearchSong(m_currentNameSearching);
  }
  if (CurrentStage() == Stage::SearchSongAlbum) ShowCurrentAlbum();
  if (CurrentStage() == Stage::SearchDifficult) m_boardListSearchTag->SearchSong(m_currentSearchTag);
}

void UIBoardSearch::ChangeSearchType(SongSearchType type) {
  // The result panel may still be sliding out, and filling it now would change it before the
  // player's eyes.
  if (m_isMovingListTag) return;
  m_currentSearchType = type;
  m_boardListSearchTag->SearchSong(m_currentSearchType);
  // Pushed as Stage::Normal, the stage of the menu, so the stage alone does not tell the two
  // apart.
  ExpandTab(Stage::Normal, m_boardListSearchTag->GetNode());
}

void UIBoardSearch::ChangeSearchDifficult(SongDifficult difficulty) {
  if (m_isMovingListTag) return;
  m_currentSearchTag = difficulty;
  m_boardListSearchTag->SearchSong(difficulty);
  ExpandTab(Stage::SearchDifficult, m_boardListSearchTag->GetNode());
}

void UIBoardSearch::InitListSongAlbum() {
  if (const auto* albums = GameManager::Instance().GetAllSongAlbums()) m_listSongAlbums = *albums;
  if (m_listSongAlbums.empty()) return m_songAlbumListHorizontal->SetActive(false);
  m_songAlbumListHorizontal->Init();
  m_songAlbumListHorizontal->RefreshView(m_listSongAlbums);
}

void UIBoardSearch::OpenSongAlbumList() {
  if (m_isMovingListTag) return;
  m_boardSongAlbumListTag->SetUp(m_listSongAlbums);
  ExpandTab(Stage::SearchSongAlbumList, m_boardSongAlbumListTag->GetNode());
}

void UIBoardSearch::OpenSearchSongAlbum(const ListSongAlbum& album) {
  if (m_isMovingListTag) return;
  m_currentSongAlbum = album;
  // Filled while still hidden, which works because UISongListTag drops its album on hiding and not
  // on showing.
  ShowCurrentAlbum();
  ExpandTab(Stage::SearchSongAlbum, m_boardListSearchTag->GetNode());
}

void UIBoardSearch::ShowCurrentAlbum() {
  m_boardListSearchTag->SearchSongAlbum(m_currentSongAlbum, GameDataFilePath::GetAlbumCover(m_currentSongAlbum.ID));
}

void UIBoardSearch::CloseSearchTag() {
  SoundManager::Instance().PlayButtonSound();
  if (!m_isMovingListTag) CloseExpandTab();
}

// A tablet is wider than the usual distance.
float UIBoardSearch::SlideDistance() const { return std::max(kSlideDistance, GetNode().Size().x); }

void UIBoardSearch::ExpandTab(Stage stage, Node& panel) {
  m_slide.Complete();
  // Set after Complete, whose callback would clear it again.
  m_isMovingListTag = true;
  Node* previous = m_stackTab.empty() ? nullptr : m_stackTab.back().panel;
  panel.SetX(SlideDistance());
  panel.SetActive(true);
  tween::Sequence slide(GetNode());
  slide.Append(tween::MoveX(panel, 0, kSlideSeconds));
  if (previous) slide.Join(tween::MoveX(*previous, -SlideDistance(), kSlideSeconds));
  // The tab is pushed when the slide ends, so the old panel stays on top of the stack until then.
  m_slide = slide.OnComplete([this, previous, tab = Tab{stage, &panel}] {
    m_isMovingListTag = false;
    if (previous) previous->SetActive(false);
    m_stackTab.push_back(tab);
  });
}

void UIBoardSearch::CloseExpandTab() {
  m_slide.Complete();
  if (m_stackTab.size() <= 1) return;
  m_isMovingListTag = true;
  Node& closing = *m_stackTab.back().panel;
  // Popped at the start, unlike the push in ExpandTab: during the slide the lower panel already
  // counts as current.
  m_stackTab.pop_back();
  Node& below = *m_stackTab.back().panel;
  // ExpandTab left it hidden at -SlideDistance, from where it slides back to 0.
  below.SetActive(true);
  tween::Sequence slide(GetNode());
  slide.Append(tween::MoveX(closing, SlideDistance(), kSlideSeconds)).Join(tween::MoveX(below, 0, kSlideSeconds));
  m_slide = slide.OnComplete([this, &closing] {
    m_isMovingListTag = false;
    closing.SetActive(false);
  });
}

void UIBoardSearch::SelectTab(Stage stage, Node& panel) {
  // A slide that ended afterwards would push its panel over this one.
  m_slide.Complete();
  if (!m_stackTab.empty()) m_stackTab.back().panel->SetActive(false);
  ShowInPlace(panel);
  m_stackTab.push_back({stage, &panel});
}

void UIBoardSearch::CancelTab() {
  m_slide.Complete();
  if (m_stackTab.size() <= 1) return;
  m_stackTab.back().panel->SetActive(false);
  m_stackTab.pop_back();
  ShowInPlace(*m_stackTab.back().panel);
  // The panel forgot its album when it was hidden, and the offer's button needs it.
  if (CurrentStage() == Stage::SearchSongAlbum) ShowCurrentAlbum();
}

void UIBoardSearch::OnSelectSearchTab() {
  if (IsSearching()) return;
  m_btnCancelSearching->SetActive(true);
  SelectTab(Stage::SearchName, m_boardListSongSearched->GetNode());
}

void UIBoardSearch::OnValueChangedSongName(const std::string& text) {
  // Selects the panel first: showing it runs an empty search, which would wipe the results for
  // text.
  OnSelectSearchTab();
  m_currentNameSearching = text;
  m_boardListSongSearched->SearchSong(text);
}

void UIBoardSearch::OnButtonCancelSearchSong() {
  SoundManager::Instance().PlayButtonSound();
  m_currentNameSearching.clear();
  // An event here would reach OnValueChangedSongName and run a search for the empty text.
  m_inputTextSearch->SetTextWithoutNotify({});
  m_btnCancelSearching->SetActive(false);
  CancelTab();
}

engine::Sprite UIBoardSearch::GetDiskTexture(const SongRef& song, int index) const {
  return m_textureSong->GetSprite(song, index, UIMenuHomeController::IsSongCustomCover);
}

engine::Sprite UIBoardSearch::GetDiskTextureNormal(const SongRef& song, int index) const {
  return m_textSongNormal->GetSprite(song, index, UIMenuHomeController::IsSongCustomCover);
}

}  // namespace sonarra
