#pragma once

#include "core/catalogue/song_data_model.h"
#include "engine/scene/component.h"

namespace sonarra {

class LevelLoader;
class SonarraGamePlay;
class UIMainGameController;
class UIPopupMaingameTutorial;

// The flow of the main-game scene: its start, where a failed run goes, and the way out to the result.
class MainGameSceneManager : public engine::Component {
 public:
  // The crown offer was declined, so the player has just sat through an ad and the result screen shows none.
  static inline engine::AppLocal<bool> WasShowAdsInCurrentGame{false};

  bool LoadLevel(SongRef song);
  void CreatePopUpContinue();
  void CreatePopupChallengeMode();
  void EndGame();
  // Before a run has started.
  void OnButtonHome();
  // Covers the game for up to two seconds while a rewarded ad loads.
  engine::Routine IEWaitAdsLoadedWithoutTip();

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend struct MainGameLayout;

  void OnGameOver();
  UIPopupMaingameTutorial& OpenTip();

  SonarraGamePlay* m_gameController = nullptr;
  UIMainGameController* m_uiController = nullptr;
  LevelLoader* m_levelLoader = nullptr;
  engine::Node* _dynamicObject = nullptr;
  engine::Template uiPopUpContinue;
  engine::Template m_objPopUpChallengeMode;
  engine::Template uiPopUpTip;
};

}  // namespace sonarra
