/*
 * Builds the node trees of the notification popup and the two loading covers. Each function adds
 * the component to the root, creates the visible parts and stores pointers to those that the
 * component changes later; the rest need no pointer. The covers are built once and reused, so
 * texts and fills set here are only starting values.
 */
#include "core/popups/popup_layouts.h"

#include "core/popups/back_key.h"
#include "core/popups/loading_screen_manager.h"
#include "core/popups/ui_pop_up_notification.h"
#include "core/widgets/kit.h"

namespace sonarra {

using ui::Box;

void NotificationLayout::Build(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpNotification>();
  const kit::DialogParts dialog = kit::Dialog(root, "", {880, 620}, false);
  // The back key takes the same path as a press of the close button. The captured reference holds
  // because both components sit on the same root.
  root.Add<BackKey>([&popUp] { popUp.OnButtonClosePopUp(); });
  popUp.m_txtTitle = dialog.title;
  popUp.m_txtDescription = &kit::Label(dialog.body.Child("Description").SpanY(0, 170), "", style::kBody.Wrapped());
  // The OK button serves as the popup's close button.
  popUp.SetCloseButton(
      &kit::Button(dialog.body.Child("Confirm").CenterX(420).Bottom(style::kButtonHeight), kit::Tone::Go, "OK"));
}

UILoadingScreenDefault& OverlayLayout::Loading(Box root) {
  // The component sits on the root, so deactivating its node hides the whole cover and stops its
  // Update too.
  auto& overlay = root.BlockTouches().Add<UILoadingScreenDefault>();
  kit::Panel(root, style::kDim.WithAlpha(0.88f), 0);
  kit::Glow(root.Child("Glow").Center(900, 900), style::kViolet.WithAlpha(0.3f));
  kit::Icon(root.Child("Icon").CenterX(96).CenterY(96, 80), "music_note", style::kText);
  const Box circle = root.Child("Circle").CenterX(220).CenterY(220, 80);
  // Only 0.3 of the ring is drawn, since a full ring would show no sign of turning.
  kit::Ring(circle, style::kCyan).SetFillAmount(0.3f);
  // The circle alone is rotated. The icon in its middle is a child of the root, so it stays
  // upright.
  overlay.m_loadingCircle = &circle.GetNode();
  // Aligned left, so that the word stands still while its dots come and go.
  overlay.m_txtLoading = &kit::Label(root.Child("Text").CenterX(320, 56).CenterY(70, -120),
                                     UILoadingScreenDefault::TEXT_LOADING, style::kRowTitle.Size(48).Left());
  return overlay;
}

UILoadingScreenBreakAds& OverlayLayout::BreakAds(Box root) {
  auto& overlay = root.BlockTouches().Add<UILoadingScreenBreakAds>();
  kit::Panel(root, style::kDim.WithAlpha(0.92f), 0);
  kit::Glow(root.Child("Glow").CenterX(1000).CenterY(1000, 200), style::kPink.WithAlpha(0.25f));
  const Box disc = root.Child("Disc").CenterX(260).CenterY(260, 220);
  kit::Pill(disc, style::kAd);
  kit::Icon(disc.Child("Icon").Fill(60), "video_library", style::kTextOnBright);
  kit::PopIn(disc);
  // The text given here lasts until a showing with a wait replaces it, and Show restores it for
  // one without.
  overlay.m_txtAdsBreak = &kit::Label(root.Child("Text").CenterX(960).CenterY(100, -20),
                                      UILoadingScreenBreakAds::DES_AD_BREAK, style::kScreenTitle.Size(72));
  kit::Label(root.Child("Note").CenterX(960).CenterY(50, -110), "Rest your fingers for a moment",
             style::kQuiet.Size(36));

  const Box countdown = root.Child("Countdown").CenterX(150).CenterY(150, -300);
  // The ring and the seconds both belong to this node, so Show turns them on or off together.
  overlay.m_groupCountdownClose = &countdown.GetNode();
  // The fill follows the time left before the cover closes itself.
  overlay.m_imgLoadingPercent = &kit::Ring(countdown, style::kCyan);
  overlay.m_txtCountdownClose = &kit::Label(countdown.Child("Seconds"), "", style::kScreenTitle);
  return overlay;
}

}  // namespace sonarra
