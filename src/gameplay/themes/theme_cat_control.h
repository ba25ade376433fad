#pragma once

#include "engine/tween/tween.h"
#include "gameplay/themes/themes_in_game_data_model.h"

namespace sonarra {

class ThemesInGameController;

// A theme's background: its pictures, its ambient effects, the columns and the perfect line.
class ThemeCatControl : public engine::Component {
 public:
  // `parent` covers the screen, on a canvas behind the tiles.
  static ThemeCatControl& Create(engine::Node& parent, const ThemesInGameDataModel& theme);

  void SetupTheme(const ThemesInGameDataModel& themeData);
  void SetupPerfectLine();
  void ChangeBackground(engine::Sprite sprite);
  void NextBackground();
  void ResetBackground() { Show(0); }
  void StartBackgroundFX(int newIndex);
  int CurrentBgIndex() const { return m_currentBgIndex; }
  void SetupPosition(float offset);
  void ResetPosition();

 private:
  void Show(int index);

  const ThemesInGameDataModel* m_themeData = nullptr;
  ui::Image* m_imgBackground = nullptr;
  ui::Image* m_imgLinePerfect = nullptr;
  std::vector<engine::Node*> m_fxThemes;
  tween::Tween m_crossFade;
  float m_originalPositionY = 0;
  int m_currentBgIndex = 0;
};

// Cycles the background through a list of its own, in place of the theme's.
class BackgroundController : public engine::Component {
 public:
  BackgroundController(engine::Node& background, engine::ParticleSystem& fxHit, engine::ParticleSystem& fxChange)
      : m_transBG(background), m_fxHitNoteSpecial(fxHit), m_fxChangeBackground(fxChange) {}

  void SetTheme(std::vector<engine::Sprite> list) { m_listThemeBG = std::move(list); }
  // Empty entries are passed over.
  void SetBackground(int index);
  void NextBackground();
  void OnHitNoteSpecial(engine::Vec2 position, bool hasFXChangeBG);
  void ToggleBackground(engine::Vec2 position);

 protected:
  void Start() override;

 private:
  engine::Node& m_transBG;
  engine::ParticleSystem& m_fxHitNoteSpecial;
  engine::ParticleSystem& m_fxChangeBackground;
  engine::Ref<ThemesInGameController> m_themeController;
  std::vector<engine::Sprite> m_listThemeBG;
  int m_currentBgIndex = 0;
};

}  // namespace sonarra
