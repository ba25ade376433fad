/*
 * Builds the node trees of the tutorial tip, the continue offer and the crown offer. Each builder
 * adds the pop-up component to a root that fills the given node, then creates the children, stores
 * pointers to them in the component's private fields and binds the buttons to its methods. The
 * components' Setup and Update use those pointers unchecked, so a field they read has to be set
 * here first. Texts left empty here are filled in by the component.
 */
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "engine/tween/animator.h"
#include "gameplay/run/run_pop_ups.h"

namespace sonarra {

using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

namespace {

// Both cards are laid out in the same place, so just one may be active at a time;
// UIPopupMaingameTutorial::Point switches them. The returned node is the one to switch.
engine::Node& TipCard(Box root, std::string_view title, std::string_view text) {
  const Box card = kit::Card(root.Child("Tip").CenterX(900).CenterY(270, 290));
  kit::Label(card.Child("Title").Top(70, 36).SpanX(40, 40), title, style::kScreenTitle.Size(56).Tint(style::kAmber));
  kit::Label(card.Child("Text").SpanY(118, 30).SpanX(50, 50), text, style::kBody.Wrapped());
  kit::PopIn(card);
  return card;
}

}  // namespace

void RunPopUpLayout::Tip(engine::Node& node) {
  const Box root = Box(node).Fill();
  auto& tip = root.Add<UIPopupMaingameTutorial>();
  // The index is the tip number given to Point: 0 goes with the start tile, 1 with the tile to
  // press after a failure.
  tip.txtTip[0] =
      &TipCard(root, "Tap START", "Then tap each tile as it reaches the line. On a keyboard, play with D F J K.");
  tip.txtTip[1] = &TipCard(root, "Tap the tile", "Only the tiles make music. Hold the long ones to their end.");

  // Point moves this outer node onto the tile, while the pulse scales the finger inside it.
  // Keeping the two apart stops the animation from disturbing the position.
  const Box hand = root.Child("Hand").Center(0, 0);
  const Box finger = hand.Child("Finger").CenterX(200, 14).CenterY(200, -30);
  kit::Icon(finger.Child("Shadow").SpanY(8, -8), "touch_app", style::kShadow);
  kit::Icon(finger.Child("Icon"), "touch_app");
  kit::Pulse(finger, 0.82f, 0.8f);
  tip.handObj = &hand.GetNode();
}

void RunPopUpLayout::Revive(engine::Node& node) {
  const Box root = Box(node).Fill();
  auto& offer = root.Add<UIPopUpContinue>();
  kit::Panel(root, style::kDim, 0);
  // The whole root is the outside button, and each tap on it takes a second off the countdown. The
  // panel below blocks touches so that a tap on it doesn't count as one outside.
  offer.SetOutsideButton(root.Add<ui::Button>(1), [&offer] { offer.OnButtonOutside(); });

  const Box panel = root.Child("Panel").Center(760, 1180).BlockTouches();
  kit::PopIn(panel);
  kit::Label(panel.Child("Title").Top(120), "Keep going?", style::kDisplay.Size(100));
  offer.m_txtProgress = &kit::Label(panel.Child("Progress").Top(56, 130), "", style::kQuiet.Size(42));

  const Box dial = panel.Child("Dial").CenterX(440).Top(440, 250);
  kit::Glow(dial.Child("Glow").Fill(-240), style::kPink.WithAlpha(0.35f));
  kit::Pill(dial.Child("Disc").Fill(40), style::kCard);
  // Setup fills this ring and Update drains it as the offer runs out.
  offer.m_fillNote = &kit::Ring(dial.Child("Ring"), style::kPink, 22);
  kit::Pulse(kit::Icon(dial.Child("Shield").Fill(115), "shield", style::kCyan), 1.1f, 0.8f);
  kit::Label(panel.Child("Promise").Top(50, 730), "Go on with a shield for 3 seconds", style::kBody);

  kit::Button(panel.Child("Revive").Bottom(150, 190), kit::Tone::Ad, "Continue", "video_library")
      .OnClick(offer, &UIPopUpContinue::OnButtonReviveAds);
  const Box others = panel.Child("Others").Bottom(116, 30);
  // Unlike Close, this does not go through ClosePopUp, which would end the game and head for the
  // result.
  kit::Button(others.Child("Again").ShareX(0, 0.5f, 0, 14), kit::Tone::Quiet, "Replay", "replay")
      .OnClick(offer, &UIPopUpContinue::OnButtonReplay);
  kit::Button(others.Child("Close").ShareX(0.5f, 1, 14, 0), kit::Tone::Quiet, "Give up", "close")
      .OnClick(offer, &UIPopUpContinue::OnButtonClose);

  // Starts hidden until DisplayNotifiAds shows it. It hangs on the root rather than on the panel,
  // so it takes no part in the panel's pop-in.
  const Box notice = root.Child("Notice").CenterX(760).CenterY(96, -700).Hidden();
  kit::Pill(notice, style::kText);
  kit::Label(notice, "No ad was watched, so no revive", style::kBody.Tint(style::kTextOnBright));
  offer.m_canvasNotifiAds = &notice.GetNode();
}

void RunPopUpLayout::Crowns(engine::Node& node) {
  // Touches stop at the root, but there is no outside button: a tap beside the panel neither
  // closes this offer nor hurries it.
  const Box root = Box(node).Fill().BlockTouches();
  auto& offer = root.Add<UIPopUpChallengeMode>();
  kit::Panel(root, style::kDim, 0);
  const Box panel = root.Child("Panel").Center(900, 1400);
  kit::PopIn(panel);

  const Box hero = panel.Child("Hero").CenterX(300).Top(300, 170);
  kit::Glow(hero.Child("Glow").Fill(-340), style::kAmber.WithAlpha(0.35f));
  const Box fire = hero.Child("Fire").CenterX(520).CenterY(520, 50);
  kit::Icon(fire, "whatshot").SetPaint({style::kAmber, style::kPink});
  offer._animFire = &fire.Add<engine::Animator>();
  // Scale goes from 1 to 1.08 and back to 1 in half a second, so the clip ends as it began and can
  // repeat without a jump. Setup plays it by this name.
  offer._animFire->AddClip("animation",
                           {true, {{fire.GetNode(), Property::ScaleY, {{0, 1}, {0.25f, 1.08f}, {0.5f, 1}}}}});
  const Box player = hero.Child("Player");
  const kit::PortraitParts portrait = kit::Portrait(player);
  portrait.avatar->SetSprite(ProfileManager::Instance().AvatarSprite());
  portrait.frame->SetSprite(ProfileManager::Instance().FrameSprite());
  // One animator holds two clips that Setup names together: "animation2" grows the portrait from
  // nothing with a slight overshoot in 0.45 seconds, and "animation" then sways it by 6 degrees to
  // either side. Renaming a clip here means renaming it there.
  offer._animGirl = &player.Add<engine::Animator>();
  offer._animGirl->AddClip("animation2",
                           {false, {{player.GetNode(), Property::Scale, {{0, 0}, {0.45f, 1, Ease::OutBack}}}}});
  offer._animGirl->AddClip(
      "animation", {true, {{player.GetNode(), Property::Rotation, {{0, 0}, {0.3f, 6}, {0.9f, -6}, {1.2f, 0}}}}});

  kit::Label(panel.Child("Title").Top(110, 560), "Crown challenge", style::kDisplay.Size(92)).SetPaint(style::kGold);
  kit::Label(panel.Child("Text").Top(56, 680), "Play on, faster, to win three crowns", style::kBody.Size(42));
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1 and 2 the crowns sit at -160, 0 and 160 from the middle and pop in after 0.2,
    // 0.3 and 0.4 seconds, from left to right.
    kit::PopIn(kit::Picture(panel.Child("Crown").CenterX(130, (i - 1) * 160.0f).Top(130, 760), "UI/crown"),
               0.2f + 0.1f * i);
  }

  const Box dial = panel.Child("Dial").CenterX(140).Top(140, 940);
  offer.m_fill = &kit::Ring(dial, style::kAmber);
  // The spark sits at the top edge of this node, so turning the node carries the spark round the
  // dial. The seconds are a child of the dial instead and stay upright.
  const Box orbit = dial.Child("Orbit").Fill(-22);
  kit::Picture(orbit.Child("Spark").CenterX(40).Top(40, -20), "UI/sparkle");
  offer.m_transCircleCountdown = &orbit.GetNode();
  offer.m_txtTimeClose = &kit::Label(dial.Child("Seconds"), "", style::kScreenTitle);

  // The node is kept because OnButtonPlay hands its world position to StartChallengeMode.
  offer.m_btnStart = &kit::Button(panel.Child("Accept").CenterX(640).Bottom(150, 120), kit::Tone::Ad, "Play", "bolt")
                          .OnClick(offer, &UIPopUpChallengeMode::OnButtonPlay)
                          .GetNode();
  kit::TextButton(panel.Child("Decline").CenterX(400).Bottom(110), "No")
      .OnClick(offer, &UIPopUpChallengeMode::OnButtonNo);
}

}  // namespace sonarra
