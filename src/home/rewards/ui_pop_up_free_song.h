#pragma once

#include <array>

#include "core/catalogue/song_data_model.h"
#include "core/popups/ui_pop_up.h"
#include "engine/render/sprite.h"

namespace sonarra {

class KX_ResultController;
class KX_UISongListItem;

// The chest that follows an interstitial. Every third opening unlocks a song.
class UIPopUpFreeSong : public UIPopUp {
 public:
  static constexpr int kSteps = 3;

  // Counts the opening. On the last step the song is owned from here on; the claim only presents it.
  void SetUp(KX_ResultController& resultController, const SongRef& songData);
  void OnButtonClaim();
  void OnButtonClosePopUp();

  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

 private:
  friend struct RewardLayout;

  void CheckUnlockSong();
  void SetupDisplay();
  engine::Task<> ClaimRewardAsync();

  KX_UISongListItem* m_songItem = nullptr;
  std::array<ui::Image*, kSteps> m_imgTicks{};
  std::array<ui::Image*, kSteps> m_imgTicks2{};
  std::array<ui::Image*, kSteps> m_iconReward{};
  std::array<engine::Sprite, 2> m_sprTick;  // ahead, done
  ui::Image* m_imgPercent = nullptr;
  engine::Node* m_btnClaim = nullptr;
  engine::Node* m_btnContinue = nullptr;
  engine::Animator* m_chestAnim = nullptr;
  engine::ParticleSystem* _fxUnlock = nullptr;

  engine::Ref<KX_ResultController> m_resultController;
  SongRef _songData;
  bool isClaimed = false;
  int m_timeWatchAd = 0;
};

}  // namespace sonarra
