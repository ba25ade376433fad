/*
 * Builds the battle's scene nodes in code and hands them to the classes that drive them. Stage
 * makes the two score bars, the quit button and the countdown for BattleManager; ScoreBar and
 * Reactions fill in one UIPlayerScore each time. AlreadyWon builds the early-win pop-up on a root
 * of its own. The bars and the countdown start hidden, and BattleManager shows them when it needs
 * them.
 */
#include "battle/stage/battle_stage_layout.h"

#include <array>

#include "battle/battle_widgets.h"
#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "battle/stage/ui_player_score.h"
#include "battle/stage/ui_pop_up_already_won.h"
#include "core/popups/back_key.h"

namespace sonarra {
namespace {

using engine::Color;
using engine::Shape;
using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

// Also the width of the portrait, which makes it square.
constexpr float kBarHeight = 124;

// Lays all beats on top of each other and lets one clip show them in turn, a second apiece. The
// beat "2" grows in from 1 s, starts to fade at 1.75 s and is gone at 1.95 s; "GO!" is gone at
// 3.95 s, just before IECooldown starts the song at 4 s.
engine::Node& Countdown(Box box) {
  // The size is tied to the wait in IECooldown. A longer wait needs more texts here, as unfilled
  // places would be null pointers.
  constexpr std::array<const char*, BattleManager::kCountdownSeconds> kBeats{"3", "2", "1", "GO!"};
  engine::AnimationClip clip;
  float at = 0;
  for (const char* text : kBeats) {
    const Box beat = box.Child("Beat");
    // Compares pointers, not letters, which works because the loop copies them out of this same
    // array.
    const engine::Gradient paint = text == kBeats.back() ? style::kGo : style::kGold;
    kit::Glow(beat.Child("Glow").Fill(-200), paint.to.WithAlpha(0.35f));
    kit::Pill(beat.Child("Disc"), style::kWell.WithAlpha(0.85f));
    kit::Edge(beat.Child("Ring"), paint, Shape::kRound, 16);
    kit::Label(beat.Child("Text").Fill(56), text, style::kDisplay.Size(240)).SetPaint(paint);
    clip.curves.push_back({beat.GetNode(), Property::Scale, {{at, 0}, {at + style::kMotion, 1, Ease::OutBack}}});
    clip.curves.push_back({beat.GetNode(), Property::Alpha, {{at + 0.75f, 1}, {at + 0.95f, 0}}});
    at += 1;
  }
  auto& animator = box.Hidden().Add<engine::Animator>();
  animator.AddClip("Count", std::move(clip));
  // StartCooldown only activates the node and names no clip, so the clip has to be the default.
  animator.SetDefaultClip("Count");
  return box;
}

}  // namespace

void BattleStageLayout::Stage(engine::Node& root) {
  constexpr float kQuitSize = 88;
  auto& battle = root.Add<BattleManager>();
  // The row is 1032 wide and each bar 450, which leaves 132 in the middle: the quit button's 88
  // and 22 on either side.
  const Box row = kit::SafeArea(Box(root).Fill()).Child("Players").CenterX(1032).Top(kBarHeight, 20);
  battle.localPlayerScore = &ScoreBar(row.Child("LocalBar").Left(450), true);
  battle.otherPlayerScore = &ScoreBar(row.Child("OtherBar").Right(450), false);
  kit::RoundButton(row.Child("Quit").Center(kQuitSize, kQuitSize), "close")
      .OnClick(battle, &BattleManager::OnButtonQuit);
  battle.cooldownAnim = &Countdown(Box(root).Child("Countdown").CenterX(440).CenterY(440, 100));
}

UIPlayerScore& BattleStageLayout::ScoreBar(Box box, bool isLocal) {
  // Hidden until BattleManager seats a player, so a bar with nobody to show does not appear.
  auto& bar = box.Hidden().Add<UIPlayerScore>();
  kit::Pill(box, style::kWell.WithAlpha(0.78f));
  kit::Edge(box, isLocal ? style::kCyan : style::kPink, Shape::kRound);

  const Box portrait = isLocal ? box.Child("Portrait").Left(kBarHeight) : box.Child("Portrait").Right(kBarHeight);
  const auto [avatar, frame] = kit::Portrait(portrait);
  bar.imgAvatar = avatar;
  bar.imgFrame = frame;
  Reactions(portrait, bar);

  constexpr float kNear = kBarHeight + 10;
  constexpr float kFar = 40;
  // The two bars mirror each other, and their texts align towards their own portrait.
  const auto inwards = [isLocal](const ui::TextStyle& style) { return isLocal ? style.Left() : style.Right(); };
  // The wide margin clears the portrait: 134 on the left for the local bar, 134 on the right for
  // the other.
  const Box lines = box.Child("Lines").SpanX(isLocal ? kNear : kFar, isLocal ? kFar : kNear);
  bar.txtName = &kit::Label(lines.Child("Name").Top(38, 12), "", inwards(style::kCaption.Tint(style::kQuietText)));
  bar.txtScore = &kit::Label(lines.Child("Score").Bottom(68, 8), "0", inwards(style::kScreenTitle.Size(58)));
  return bar;
}

void BattleStageLayout::Reactions(Box portrait, UIPlayerScore& bar) {
  bar.grayscale =
      &portrait.Add<GrayscaleController>(kit::Pill(portrait.Child("Veil").Fill(5), Color::Hex(0x55545E, 0.8f)));
  const Box knockOut = portrait.Child("KnockOut").Center(104, 52);
  kit::Badge(knockOut, "K.O.");
  knockOut->SetRotation(12);
  kit::PopIn(knockOut);
  bar.animKO = &knockOut.GetNode();

  // The negative offset hangs the emoji under the bar: 112 high and 128 down, it leaves 16 free
  // below the portrait.
  const Box emoji = portrait.Child("Emoji").CenterX(112).Bottom(112, -128);
  bar.transEmoji = &emoji.GetNode();
  bar.animDA = &EmojiAnimation(emoji.Child("FirstSet"), 1, PvPConstant::EMOJI_DA);
  // Starts one past the end of the first set, so the two ranges neither overlap nor leave a number
  // out.
  bar.animTnu = &EmojiAnimation(emoji.Child("SecondSet"), PvPConstant::EMOJI_DA + 1, PvPConstant::TOTAL_EMOJI);
  bar.ingameEmojiIndexs = {18, 12, 10, 20, 6, 9};  // fire, shock, tears, trophy, star eyes, cold sweat
}

void BattleStageLayout::AlreadyWon(engine::Node& root) {
  auto& popUp = root.Add<UI_PopUp_AlreadyWon>();
  // The back key, a tap outside and the button all lead to OnButtonClose, so each way out is
  // handled alike.
  root.Add<BackKey>([&popUp] { popUp.OnButtonClose(); });
  const Box backdrop = BattleBackdrop(root);
  popUp.SetOutsideButton(backdrop.Add<ui::Button>(1), [&popUp] { popUp.OnButtonClose(); });
  popUp.m_objBackdrop = &backdrop.GetNode();

  // In the place of the big score: between the bars' emoji, and clear of the tiles that are still being played.
  const Box banner = kit::SafeArea(Box(root)).Child("Banner").CenterX(740).Top(370, 170);
  kit::Glow(banner.Child("Glow").Center(1100, 1100), style::kAmber.WithAlpha(0.25f));
  kit::Edge(kit::Card(banner.Child("Card"), kit::CardKind::Featured), style::kGold, style::kCardRadius, 5);
  kit::Picture(banner.Child("Crown").CenterX(120).Top(120, 20), "UI/crown");
  kit::Label(banner.Child("Title").SpanX(40, 40).Top(130, 140), "YOU WIN!", style::kDisplay).SetPaint(style::kGold);
  kit::Label(banner.Child("Text").SpanX(40, 40).Bottom(56, 36), "You passed their final score", style::kBody);
  kit::PopIn(banner);

  // Kept apart from the banner and stored in the pop-up along with the backdrop, so that it can
  // address these two without touching the banner.
  const Box prompt = Box(root).Child("Prompt").CenterX(560).CenterY(style::kButtonHeight, 10);
  kit::Button(prompt.Child("Button"), kit::Tone::Go, "See result").OnClick(popUp, &UI_PopUp_AlreadyWon::OnButtonClose);
  kit::PopIn(prompt);
  popUp.m_objPrompt = &prompt.GetNode();
}

}  // namespace sonarra
