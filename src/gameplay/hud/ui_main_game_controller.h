/*
 * Declares the controller of the run's display, which creates none of the nodes it shows.
 * MainGameLayout builds them and fills the private pointers, and this has to be done before Awake,
 * which already uses m_objDebug. After that the public methods mark the steps of a run, while the
 * protected ones and the event listeners keep the values current.
 */
#pragma once

#include <string_view>

#include "core/events/event_dispatcher.h"

namespace sonarra {

class BattleManager;
class MainGameSceneManager;
class ScoreToImage;
class SonarraGamePlay;
class ThemesInGameController;
class UIMainGameSliderStar;

// The display over a run: the song's card before it, then the score, the verdicts, the stars and the shield.
class UIMainGameController : public engine::Component {
 public:
  // The layout adds a clip of this name to the score, combo and verdict animators, and Play finds
  // it by the same name.
  static constexpr char m_animTxtScoreName[] = "scale_score";

  void SetupUIStart();
  void ChangeUIGameRunning(bool hasAnimation);
  void ProcessShowStar();
  int CurrentCountStar() const;
  void SetupContinueStatus();
  void DisableShield();
  void DisplayStart(std::string_view content);
  void OffTextStart();
  void OnButtonNextGame();
  // The crown offer, over the popups' dim background.
  void CreatePopupChallengeMode();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Lets the layout write the private pointers directly, without setters.
  friend struct MainGameLayout;

  void OnDisplayScore(const EventParam& quality);
  void DisplayGamePercent();
  void DisplayQuality(int index);
  void DisplayPerfectText();
  void DisplayFX();
  void DisplayShield();
  engine::Routine IEDisplayCompletedSong(float delayShowFireworkTime);

  SonarraGamePlay* m_gameController = nullptr;
  MainGameSceneManager* m_sceneController = nullptr;
  ThemesInGameController* m_themeController = nullptr;
  // Set in Start, and only for an online battle.
  engine::Ref<BattleManager> battleManager;
  engine::Template m_objPopupChallengeMode;

  engine::Node* m_objDebug = nullptr;
  engine::Node* m_songInformation = nullptr;
  engine::Node* m_objHome = nullptr;  // on the song card
  engine::Node* m_objKeyCaps = nullptr;
  engine::Node* m_objScore = nullptr;
  engine::Node* m_objResumeHint = nullptr;
  ui::Text* m_txtStart = nullptr;
  ScoreToImage* m_uiScoreChallenge = nullptr;
  engine::Animator* m_animTxtScore = nullptr;
  engine::Animator* m_animTxtQualityCat[3] = {};  // perfect, great, early
  ScoreToImage* m_txtPerfectCount = nullptr;
  engine::Animator* m_animTxtPerfectCount = nullptr;
  // The burst, then the sparkle; DisplayFX chooses by index.
  engine::ParticleSystem* m_fxTextScore[2] = {};
  // The effect to stop when the next draw picks the other one.
  int m_lastFXIndex = 0;
  UIMainGameSliderStar* m_sliderStarNormal = nullptr;
  UIMainGameSliderStar* m_sliderStar3 = nullptr;
  // One of the two bars above, and null until SetupUIStart has run.
  UIMainGameSliderStar* m_currentSliderStar = nullptr;
  engine::ParticleSystem* m_vfxCompletedSong = nullptr;
  ui::Text* m_txtShieldCountdown = nullptr;
  engine::Node* m_objShield = nullptr;
  engine::Node* m_objShieldBreak = nullptr;
};

}  // namespace sonarra
