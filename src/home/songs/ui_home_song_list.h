#pragma once

#include <functional>

#include "engine/app.h"
#include "home/songs/song_list_view.h"

namespace sonarra {

class UIButtonHomeCategory : public engine::Component {
 public:
  explicit UIButtonHomeCategory(SongLabel label) : m_SongLabel(label) {}

  SongLabel Label() const { return m_SongLabel; }
  void SetUp(std::function<void(SongLabel)> action) { m_onClickBtn = std::move(action); }
  void Active(bool isActive);
  void OnClickButton();

 private:
  friend struct SongLayout;

  SongLabel m_SongLabel;
  ui::Text* m_txtContent = nullptr;  // may stay null
  engine::Node* m_bgOn = nullptr;
  engine::Node* m_bgOff = nullptr;
  engine::Color m_colorTextActive;
  engine::Color m_colorTextNormal;
  std::function<void(SongLabel)> m_onClickBtn;
};

// The home screen's songs, by category.
class UIHomeSongList : public SongListView {
 public:
  // -1 until a daily row has been placed.
  static inline engine::AppLocal<int> IdSongDailyFree{-1};

  // None is every song, with the daily row among them.
  void SetUp(SongLabel songLabel);
  void SetUp(SongList listSong);
  // The featured song stays in the list.
  void RemoveCurrentHitOfTheWeekSong() {}

 protected:
  void Start() override;
  engine::Sprite CoverOf(int row) const override;

 private:
  friend struct SongLayout;

  void OnButtonChangeListSong(SongLabel songLabel);
  void AddSongDaily();

  std::vector<UIButtonHomeCategory*> m_btnSongCat;
  engine::Node* m_objEmpty = nullptr;  // says why a category has no rows
  SongLabel m_currentSongLabel = SongLabel::None;
};

}  // namespace sonarra
