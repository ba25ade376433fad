#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace sonarra {

// The card of the current song: its cover, the score, the hits, and the reveal of its stars or crowns.
class UISongInformation : public engine::Component {
 public:
  static constexpr char DES_PERFECT[] = "Perfect: {0}/{1}";
  static constexpr char DES_GREAT[] = "Great: {0}/{1}";

  void SetupSongInformation();
  void Setup() { SetupSongInformation(); }
  // Crowns, when there are any, take the place of the stars.
  engine::Routine IETakeStar(int star, int crown, bool hasSound);
  void DisplayStar(int star, int crown, bool hasSound);
  void DisplayRecordedStar(bool hasSound);
  engine::Routine IEAnimAppearDisk();

 protected:
  void Start() override;

 private:
  friend struct ResultLayout;
  using Awards = std::array<engine::ParticleSystem*, 3>;

  ui::Image* m_imgSongCover = nullptr;
  ui::Text* m_txtSongName = nullptr;
  ui::Text* m_txtSongAuthor = nullptr;  // may stay null
  ui::Text* m_txtScore = nullptr;
  ui::Text* m_txtPerfect = nullptr;
  ui::Text* m_txtGreat = nullptr;
  engine::Node* m_objFXStar = nullptr;
  engine::Node* m_objFXCrown = nullptr;
  Awards m_vfxStar{};
  Awards m_vfxCrown{};
  engine::Node* m_fxDiskAppear = nullptr;
  engine::Node* m_fxDiskLoop = nullptr;

  bool m_isManualSetup = false;
  // Shows the run's score, and not the best one.
  bool m_isEndGame = false;
  std::string m_desScore = "Best: ";
  float m_timeFXIdle = 1;
  engine::RoutineHandle m_reveal;
};

}  // namespace sonarra
