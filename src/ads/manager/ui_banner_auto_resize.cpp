/*
 * Shrinks a board on the side where the ad sits and sizes a strip there to the same height. AddTo
 * creates both strips as siblings of the board and must come before any resize, and Start then
 * applies the remote banner position unless auto-resize is off.
 */
#include "ads/manager/ui_banner_auto_resize.h"

#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/widgets/kit.h"
#include "core/widgets/layout_helpers.h"
#include "engine/ui/canvas.h"

namespace sonarra {

UIBannerAutoResize& UIBannerAutoResize::AddTo(ui::Box board) {
  const ui::Box parent = *board->Parent();
  auto& resizer = board.Add<UIBannerAutoResize>();
  resizer.m_topAd = &parent.Child("TopAd").Top(0).GetNode();
  resizer.m_bottomAd = &parent.Child("BottomAd").Bottom(0).GetNode();
  return resizer;
}

ui::Box UIBannerAutoResize::Board(ui::Box screen) {
  const ui::Box board = kit::SafeArea(screen).Child("Board");
  AddTo(board);
  return board;
}

void UIBannerAutoResize::Start() {
  if (m_isAutoResize) ResizeBoard();
}

void UIBannerAutoResize::ResizeBoard() {
  DoResizeBoard(GameManager::Instance().RemoteConfigData().BannerPosition, m_isMREC);
  SetupTopOptional();
}

void UIBannerAutoResize::DoResizeBoard(int bannerPosition, bool isMrec) {
  m_isMREC = isMrec;
  // Returns before touching the offsets, so a board resized earlier keeps its gap.
  if (bannerPosition == kNoBanner) return;
  engine::Node& board = GetNode();
  const int pixels = isMrec ? AdsManager::Instance().GetMRecHeight() : AdsManager::Instance().GetBannerHeight();
  // Ad heights are screen pixels, layout works in canvas units: 150 pixels at a scale factor of
  // 1.5 make 100 units.
  const float height = pixels / UIExtensions::GetScaleFactor(*board.GetInParent<ui::Canvas>());
  if (bannerPosition == kBannerAtTop) {
    m_topAd->Resize(1, height);
    // The offset is set, not added to, so resizing twice does not shrink the board twice.
    board.SetOffsetMax({board.OffsetMax().x, -height});
  } else {
    m_bottomAd->Resize(1, height);
    board.SetOffsetMin({board.OffsetMin().x, height});
  }
}

void UIBannerAutoResize::SetupTopOptional() const {
  if (m_topSafeArea && !AdsManager::IsBannerAvailable()) m_topSafeArea->SetActive(false);
}

}  // namespace sonarra
