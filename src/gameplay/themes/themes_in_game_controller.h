#pragma once

#include <map>

#include "gameplay/themes/themes_in_game_data_model.h"

namespace ui {
class ScrollView;
}

namespace sonarra {

class ThemeCatControl;
class UIButtonThemesInGame;

// Chooses the theme of a run, dresses the scene in it, and runs the picker that is open until play starts. A theme that
// is not owned can be tried on; its start tile then offers an ad that unlocks it.
class ThemesInGameController : public engine::Component {
 public:
  static constexpr float TIME_MOVE_THEME = 0.3f;

  void Initialize();
  // Null until Initialize.
  const ThemesInGameDataModel* CurrentThemes() const { return m_currentThemes; }
  const EffectTemplate& MusicNotesEffect() const { return m_musicNotes; }
  void ChangeThemes(int newID);
  // Owned, or lent by the song.
  bool IsThemesUnlocked(int themeID) const;
  // Between themes 0 and 1.
  void ToggleTheme();

  void OnButtonEnableTheme();
  void OnButtonChangeThemes(int id);
  void OnButtonCloseThemeUI();
  void OffUIThemeSelect(bool hasAnimation);
  void OffButtonChangeTheme() { m_btnChangeTheme->SetActive(false); }
  void OnButtonUnlockTheme();
  void OnUnlockTheme();
  // Measures the picker's height, which counts as none in a first game.
  void CalculatePosition(bool isFirstTime);
  float DistanceBetweenBottom() const { return m_distanceBetweenBottom; }

  void OnHitStartGame(engine::Vec2 position);
  void OnHitNoteSpecial(engine::Vec2 position, bool hasFXChangeBG);
  // Also moves on to the next background.
  void ChangeFxByNoteSpecial(engine::Vec2 position, bool hasFXChangeBG);
  void ThemeChangeBackground(engine::Sprite sprite);
  void ResetBackground();
  engine::Node& GetBackgroundTransform() const { return *m_transBG; }

 private:
  friend struct MainGameLayout;

  void HandleDefaultThemes();
  void GetThemesID();
  const ThemesInGameDataModel& LoadTheme(int id);
  void ChangeBackground();
  void ChangeNoteIngame();
  void WarmEffects() const;
  void KeepShownTheme();
  void CreateButton();
  void UpdateButtonThemes();
  void UpdateButtonTextures();
  engine::Routine IEMoveScrollToCurrentThemes();

  engine::Node* m_objUISelect = nullptr;
  engine::Node* m_btnChangeTheme = nullptr;
  engine::Node* m_objThemeUI = nullptr;
  engine::Node* m_tranObjTopUITheme = nullptr;
  engine::Node* m_transObjBottomScreen = nullptr;
  engine::Node* m_transBG = nullptr;
  ui::ScrollView* m_scroll = nullptr;
  engine::ParticleSystem* m_fxHitNoteSpecial = nullptr;
  engine::ParticleSystem* m_fxChangeBackground = nullptr;

  std::map<int, ThemesInGameDataModel> m_themeData;
  const ThemesInGameDataModel* m_currentThemes = nullptr;
  EffectTemplate m_musicNotes;
  ThemeCatControl* m_currentThemeController = nullptr;
  std::map<int, UIButtonThemesInGame*> m_dicButtonThemes;
  int m_currentThemesBySong = -1;
  int m_currentThemesUsing = -1;     // the one that the player keeps
  int m_currentThemesSelected = -1;  // the one on screen
  float m_distanceBetweenBottom = 200;
  bool m_isFirstTime = false;
  bool m_wasTrackChangeTheme = false;
};

}  // namespace sonarra
