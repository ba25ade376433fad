/*
 * Fills one day's cell from its reward and state, and plays the collecting of that reward. Setup
 * has to come first, because AnimateCollect copies the icon with the sprite, size and place it has
 * at that moment.
 */
#include "home/rewards/ui_button_dl_reward.h"

#include "core/storage/music_texture_store_manager.h"
#include "core/widgets/kit.h"
#include "engine/tween/tween.h"

namespace sonarra {

namespace {

constexpr float kCoverSize = 170;
constexpr float kLastCoverSize = 256;
constexpr float kShareBeforeFade = 0.66f;

}  // namespace

void UI_ButtonDLReward::Setup(const RewardItem& reward, int state, const SongRef& songDefault, bool canClaimToday) {
  m_reward = reward;
  _songDataCur = songDefault;
  if (!isD7) m_bgBtn->SetPaint(GetBGState(state));
  m_currentObj->SetActive(state == 0);
  m_unlockObj->SetActive(state == 0 && canClaimToday);
  m_claimedObj->SetActive(state < 0);
  m_txtAmout->SetText("x1");
  // Coins stop here and keep the coin picture from the layout; an amount of 50 reads "50 coins".
  // The lines below are for songs, whose cover replaces the coin.
  if (reward.type == RewardType::Coin) return m_txtContent->SetText(std::to_string(reward.amount) + " coins");
  m_txtContent->SetText(_songDataCur ? _songDataCur->Name : "Song");
  m_icon->SetSprite(Music_TextureStoreManager::Instance().GetSongCover(_songDataCur, 0, true));
  m_icon->GetNode().SetSize(engine::Vec2(isD7 ? kLastCoverSize : kCoverSize));
}

void UI_ButtonDLReward::AnimateCollect(const TweenConfig& tweenMove) {
  const engine::Node& icon = m_icon->GetNode();
  // A copy flies off, so the cell's own icon stays in place under the claimed mark.
  engine::Node& copy = GetNode().AddChild("Collected");
  copy.SetSize(icon.Size());
  copy.SetWorldPosition(icon.WorldPosition());
  kit::Picture(copy, m_icon->GetSprite());
  tween::Fade(copy, 0, tweenMove.duration).Delay(kShareBeforeFade * tweenMove.duration);
  tween::MoveY(copy, copy.Position().y + tweenMove.value, tweenMove.duration)
      .Ease(tweenMove.ease)
      .OnComplete([this, &copy] {
        // The mark waits for the end of the move, so it doesn't cover the cell while the copy is
        // still rising.
        copy.SetActive(false);
        m_claimedObj->SetActive(true);
        tween::Scale(*m_claimedObj, 0, 1, style::kMotion).Ease(tween::Ease::OutBack);
      });
}

}  // namespace sonarra
