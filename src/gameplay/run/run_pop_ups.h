#pragma once

#include "core/popups/ui_pop_up.h"
#include "engine/tween/tween.h"

namespace sonarra {

class SonarraGamePlay;

// Points at the tile to press. It takes no touches: the one that closes it reaches the game too.
class UIPopupMaingameTutorial : public UIPopUp {
 public:
  void Setup(SonarraGamePlay& /*gameController*/) { TutorialStart(); }
  void TutorialStart();
  void NextTutorial(const SonarraGamePlay& gameController);

 protected:
  void Update() override;

 private:
  friend struct RunPopUpLayout;

  void Point(engine::Vec2 at, int tip);

  engine::Node* handObj = nullptr;
  engine::Node* txtTip[2] = {};
};

// Offers to go on after a failure, for an ad. Closing it any other way ends the game.
class UIPopUpContinue : public UIPopUp {
 public:
  static constexpr float m_timeClose = 3.8f;

  void Setup(SonarraGamePlay& gameController);
  void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
  void OnButtonReviveAds();
  void OnButtonReplay();
  void OnButtonClose() { ClosePopUp(true, false); }
  // Hurries the offer along.
  void OnButtonOutside() { m_countdownTime += 1; }

 protected:
  void Update() override;

 private:
  friend struct RunPopUpLayout;

  void ContinueGame();
  void DisplayNotifiAds();

  SonarraGamePlay* m_gameController = nullptr;
  ui::Image* m_fillNote = nullptr;
  ui::Text* m_txtProgress = nullptr;
  engine::Node* m_canvasNotifiAds = nullptr;
  float m_countdownTime = 0;
  bool m_isViewingAds = false;
  bool m_isClosePopup = false;
};

// Offers the two faster passes after three stars.
class UIPopUpChallengeMode : public UIPopUp {
 public:
  static constexpr float m_timeClose = 5;

  void Setup(SonarraGamePlay& gameController);
  void OnButtonPlay();
  void OnButtonNo();

 protected:
  void Update() override;

 private:
  friend struct RunPopUpLayout;

  void ShowCountdown();

  SonarraGamePlay* m_gameController = nullptr;
  ui::Text* m_txtTimeClose = nullptr;
  ui::Image* m_fill = nullptr;
  engine::Node* m_transCircleCountdown = nullptr;
  engine::Node* m_btnStart = nullptr;
  engine::Animator* _animGirl = nullptr;
  engine::Animator* _animFire = nullptr;
  float m_countdownTime = 0;
};

struct RunPopUpLayout {
  static void Tip(engine::Node& root);
  static void Revive(engine::Node& root);
  static void Crowns(engine::Node& root);
};

}  // namespace sonarra
