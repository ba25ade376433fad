#pragma once

#include "ads/mediation/ad_records.h"
#include "engine/ui/box.h"

namespace sonarra {

// Moves a screen's board out of the banner's way.
class UIBannerAutoResize : public engine::Component {
 public:
  // `board` fills a parent that reaches the screen's bottom edge, such as the safe area.
  static UIBannerAutoResize& AddTo(ui::Box board);
  // A new board over what the notch and the banner leave of the screen.
  static ui::Box Board(ui::Box screen);

  bool m_isAutoResize = true;
  bool m_isMREC = false;
  // A filler behind the notch, which only a banner needs. It may stay null.
  engine::Node* m_topSafeArea = nullptr;

  void ResizeBoard();
  void DoResizeBoard(int bannerPosition = kBannerAtTop, bool isMrec = false);
  void SetupTopOptional() const;

 protected:
  void Start() override;

 private:
  engine::Node* m_topAd = nullptr;
  engine::Node* m_bottomAd = nullptr;
};

}  // namespace sonarra
