#pragma once

#include <string>
#include <vector>

#include "core/catalogue/list_song_album.h"
#include "core/popups/ui_pop_up.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "home/search/song_search_type.h"

namespace sonarra {

class UISongAlbumListTag;
class UISongAlbumSearchListHorizontal;
class UISongListSearchName;
class UISongListTag;
class UISongTextureStore;

// The Search tab: a menu, and a stack of result panels over it.
class UIBoardSearch : public UIPopUp {
 public:
  // A list type's panel has no stage of its own, and counts as Normal.
  enum class BoardSearchStage {
    Normal = 0,
    SearchName = 1,
    SearchDifficult = 2,
    SearchSongAlbum = 3,
    SearchSongAlbumList = 4
  };

  BoardSearchStage CurrentStage() const {
    return m_stackTab.empty() ? BoardSearchStage::Normal : m_stackTab.back().stage;
  }
  bool IsSearching() const;

  // Shows the top panel alone, with its content brought up to date.
  void RestoreLastScreen();
  void SetupView() { RestoreLastScreen(); }

  // These four do nothing while a panel slides.
  void ChangeSearchType(SongSearchType type);
  void ChangeSearchDifficult(SongDifficult difficulty);
  void OpenSongAlbumList();
  void OpenSearchSongAlbum(const ListSongAlbum& album);

  // The close buttons, which wait for a slide too.
  void CloseSearchTag();
  void CloseSongAlbumList() { CloseSearchTag(); }

  // With a slide, and without. The menu is never taken off the stack.
  void ExpandTab(BoardSearchStage stage, engine::Node& panel);
  void CloseExpandTab();
  void SelectTab(BoardSearchStage stage, engine::Node& panel);
  void CancelTab();

  void OnSelectSearchTab();
  void OnValueChangedSongName(const std::string& text);
  void OnButtonCancelSearchSong();

  void InitListSongAlbum();
  engine::Sprite GetDiskTexture(const SongRef& song, int index) const;
  engine::Sprite GetDiskTextureNormal(const SongRef& song, int index) const;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  friend struct SearchLayout;

  struct Tab {
    BoardSearchStage stage;
    engine::Node* panel;
  };

  void ShowCurrentAlbum();
  float SlideDistance() const;
  engine::Routine IERestoreAfterPanels();

  engine::Node* m_boardMenu = nullptr;
  UISongTextureStore* m_textureSong = nullptr;
  UISongTextureStore* m_textSongNormal = nullptr;
  UISongListSearchName* m_boardListSongSearched = nullptr;
  UISongListTag* m_boardListSearchTag = nullptr;
  UISongAlbumListTag* m_boardSongAlbumListTag = nullptr;
  UISongAlbumSearchListHorizontal* m_songAlbumListHorizontal = nullptr;
  ui::InputField* m_inputTextSearch = nullptr;
  engine::Node* m_btnCancelSearching = nullptr;

  std::string m_currentNameSearching;
  SongSearchType m_currentSearchType = SongSearchType::None;
  SongDifficult m_currentSearchTag = SongDifficult::Easy;
  ListSongAlbum m_currentSongAlbum;
  std::vector<ListSongAlbum> m_listSongAlbums;
  std::vector<Tab> m_stackTab;
  bool m_isMovingListTag = false;
  tween::Tween m_slide;
};

}  // namespace sonarra
