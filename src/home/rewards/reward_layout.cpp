/*
 * Builds the node trees of three reward popups and hands each popup component pointers to the
 * parts it later changes. Each template adds its component to the root, lays out a shared Page
 * with title and close button, then fills in the popup's private fields through friendship.
 * Nothing here shows live data: texts start empty and state marks hidden, until the popup's own
 * setup sets them. The popups use these pointers without null checks, so a part dropped here must
 * also go from the popup's code.
 */
#include "home/rewards/reward_layout.h"

#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "core/widgets/text_widgets.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "home/rewards/ui_pop_up_daily_reward.h"
#include "home/rewards/ui_pop_up_free_song.h"
#include "home/rewards/ui_pop_up_new_unlock_song.h"
#include "home/songs/song_layout.h"

namespace sonarra {

using engine::Color;
using engine::ParticleSystem;
using engine::Sprite;
using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

namespace {

// A full screen with a title, whose contents keep clear of the notch and of a banner at either end.
struct Page {
  // Child offsets below are measured inside a centred frame of 1000 by 1560, which is also what
  // the grid of days is sized for.
  Page(Box root, std::string_view title, std::string_view subtitle, Color light)
      : frame(kit::Ground(root.Fill()).Child("Page").Center(1000, 1560)) {
    kit::Glow(frame.Child("Glow").CenterX(1300).CenterY(1300, 220), light.WithAlpha(0.25f));
    kit::Label(frame.Child("Title").Top(100).SpanX(120, 120), title, style::kDisplay.Size(84)).SetPaint(style::kGold);
    kit::Label(frame.Child("Subtitle").Top(50, 108), subtitle, style::kQuiet.Size(36));
    close = &kit::RoundButton(frame.Child("Close").Right(96).Top(96), "close");
    // The back key emits the close button's own click, so it runs whatever handler the template
    // attaches afterwards. The lambda copies the pointer and not the Page, which is a local of the
    // template and is gone once the tree is built.
    root.Add<BackKey>([button = close] { button->onClick.Emit(); });
  }

  // One slot at the bottom of the page. The chest template puts both Claim and Continue here, so
  // just one of them may be active at a time; UIPopUpFreeSong::SetupDisplay sees to that.
  Box Action(std::string name) const { return frame.Child(std::move(name)).CenterX(560).Bottom(140); }

  Box frame;
  ui::Button* close = nullptr;
};

// Light, lid and base are all under "Whole", so moving or tilting that one node carries the entire
// chest. The lid has a hinge node as its parent, which lets its curves start from 0 wherever the
// hinge is placed. The clip names are the ones UIPopUpFreeSong plays.
engine::Animator& ChestPicture(Box box) {
  const Box whole = box.Child("Whole").Center(440, 400);
  const Box light = whole.Child("Light").Center(760, 760);
  kit::Glow(light, style::kAmber.WithAlpha(0.8f));
  // Dark until the "open" clip raises the alpha to 1.
  light->SetAlpha(0);
  const Box hinge = whole.Child("Hinge").Top(170, 8);
  const Box lid = hinge.Child("Lid");
  kit::Picture(lid, "UI/chest_lid");
  kit::Picture(whole.Child("Base").Bottom(230), "UI/chest_base");

  const auto curve = [](Box target, Property property, std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve{target.GetNode(), property, std::move(keys)};
  };
  auto& animator = box.Add<engine::Animator>();
  animator.AddClip("idle", {true, {curve(whole, Property::Y, {{0, 0}, {1, 18}, {2, 0}})}});
  // One hop: up 70 in the first 0.25 s, down with a bounce by 0.8 s, then the repeated 0 at 1.3 s
  // holds the chest still for half a second before the next hop. The tilt is over by 0.55 s.
  animator.AddClip(
      "landing",
      {true,
       {curve(whole, Property::Y, {{0, 0}, {0.25f, 70, Ease::OutQuad}, {0.8f, 0, Ease::OutBounce}, {1.3f, 0}}),
        curve(whole, Property::Rotation, {{0, 0}, {0.15f, 6}, {0.35f, -6}, {0.55f, 0}})}});
  // The single keys at time 0 put the chest upright and on the ground, since "landing" may be cut
  // off in the middle of a hop. The lid, its tilt and the light then move together for 0.3 s.
  animator.AddClip("open", {false,
                            {curve(whole, Property::Y, {{0, 0}}), curve(whole, Property::Rotation, {{0, 0}}),
                             curve(lid, Property::Y, {{0, 0}, {0.3f, 84, Ease::OutBack}}),
                             curve(lid, Property::Rotation, {{0, 0}, {0.3f, 14}}),
                             curve(light, Property::Alpha, {{0, 0}, {0.3f, 1}})}});
  // Starts and ends at 84, the height at which "open" leaves the lid, so the change of clip makes
  // no jump.
  animator.AddClip("idle-open", {true, {curve(lid, Property::Y, {{0, 84}, {0.6f, 96}, {1.2f, 84}})}});
  return animator;
}

}  // namespace

// Places the step pictures around the centre of the row. With a stride of 300 their centres are at
// -300, 0 and 300, and the bar, 600 wide, runs from the first centre to the last. The (i - 1)
// centring holds for three steps only, so a change of kSteps needs new sums here.
void RewardLayout::ChestSteps(Box row, UIPopUpFreeSong& popUp) {
  constexpr float kStride = 300;
  constexpr float kSize = 150;
  popUp.m_imgPercent = &kit::ProgressBar(row.Child("Progress").Center(2 * kStride, 24), style::kGo);
  // The order matters: SetupDisplay picks the sprite with a bool, false for a step ahead and true
  // for a done one.
  popUp.m_sprTick = {Sprite::Load("UI/step_ahead"), Sprite::Load("UI/step_done")};
  for (int i = 0; i < UIPopUpFreeSong::kSteps; ++i) {
    const Box step = row.Child("Step").CenterX(kSize, (i - 1) * kStride).CenterY(kSize);
    popUp.m_imgTicks[i] = &kit::Picture(step);
    popUp.m_iconReward[i] =
        &kit::Icon(step.Child("Reward").Fill(36), i + 1 == UIPopUpFreeSong::kSteps ? "card_giftcard" : "music_note");
    popUp.m_imgTicks2[i] = &kit::Icon(step.Child("Tick").Right(76, -16).Bottom(76, -12), "check_circle");
  }
}

// Wires the close button and Continue to the same handler, while Claim has its own. Both action
// buttons are built active, and SetupDisplay chooses between them.
void RewardLayout::Chest(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpFreeSong>();
  const Page page(root, "Free song", "Every third ad break opens the chest", style::kViolet);
  page.close->OnClick(popUp, &UIPopUpFreeSong::OnButtonClosePopUp);
  const Box chest = page.frame.Child("Chest").Top(400, 356);
  chest->SetScale(1.2f);
  popUp.m_chestAnim = &ChestPicture(chest);
  // Given no moment to begin, unlike the burst in NewSong; ClaimRewardAsync plays it when the
  // chest opens.
  popUp._fxUnlock = &chest.Child("Burst").Add<ParticleSystem>("Effects/HitNoteSpecial");
  ChestSteps(page.frame.Child("Steps").Top(150, 860), popUp);
  popUp.m_songItem = &SongLayout::Showcase(page.frame.Child("Prize").CenterX(880).Top(SongLayout::kCellHeight, 1090));
  popUp.m_btnClaim = &kit::Button(page.Action("Claim"), kit::Tone::Go, "Claim", "card_giftcard")
                          .OnClick(popUp, &UIPopUpFreeSong::OnButtonClaim)
                          .GetNode();
  popUp.m_btnContinue = &kit::Button(page.Action("Continue"), kit::Tone::Featured, "Continue")
                             .OnClick(popUp, &UIPopUpFreeSong::OnButtonClosePopUp)
                             .GetNode();
}

// Builds the cell for a day counted from 1. The last day gets a wide form, with a larger icon at
// the left and the words beside it; the others stack everything in one column. The marks for
// ready, today and claimed start hidden, and UI_ButtonDLReward::Setup turns them on by state.
UI_ButtonDLReward& RewardLayout::Day(Box box, int day) {
  auto& cell = box.Add<UI_ButtonDLReward>();
  cell.isD7 = day == DailyRewardDatabase::kDays;
  cell.m_claimedBG = style::kWell;
  cell.m_unlockedBG = style::kFeatured;
  cell.m_lockedBG = style::kCard;
  const Box light = box.Child("Ready").Hidden();
  light.Add<ui::Image>(engine::Shape{.radius = style::kCardRadius, .softness = 70}, style::kAmber.WithAlpha(0.7f));
  cell.m_unlockObj = &light.GetNode();
  const Box card = box.Child("Card");
  // The last day keeps this paint for good, because Setup repaints only the other cells.
  cell.m_bgBtn = &kit::Panel(card, style::kFeatured);
  kit::Edge(card, style::kCardEdge);
  cell.m_currentObj = &kit::Edge(card.Child("Today").Hidden(), style::kGold, style::kCardRadius, 6).GetNode();

  // The icon's place ends at 60 + 256 = 316, so words that start at 360 stay clear of it.
  const Box words = cell.isD7 ? card.Child("Words").SpanX(360, 60).CenterY(240) : card;
  const Box icon = (cell.isD7 ? card.Child("Place").Left(256, 60) : card).Child("Icon").Center(140, 140);
  cell.m_icon = &kit::Picture(icon, "UI/coin");
  cell.m_txtAmout = &kit::Label(icon.Child("Amount").Right(56, -14).Bottom(40, -4), "", style::kCaption);
  cell.m_txtAmout->SetOutline(style::kWell, 4);
  kit::Label(words.Child("Day").Top(72, 20), "Day " + std::to_string(day), style::kRowTitle.Size(cell.isD7 ? 68 : 40));
  cell.m_txtContent =
      &kit::Label(words.Child("Content").Bottom(76, 16).SpanX(16, 16), "",
                  style::kRowTitle.Size(cell.isD7 ? 48 : 32).Shrink(0.87f).Wrapped().Tint(style::kGold.from));

  const Box claimed = card.Child("Claimed").Hidden();
  kit::Panel(claimed, style::kWell.WithAlpha(0.6f));
  const Box mark = claimed.Child("Mark").Center(110, 110);
  kit::Pill(mark, style::kGo);
  kit::Icon(mark.Child("Icon").Fill(16), "check", style::kTextOnBright);
  cell.m_claimedObj = &claimed.GetNode();
  return cell;
}

// Lays out the days three to a row, with the last one alone across the full width, and puts the
// claim buttons below. Three cells and two gaps take 3 * 316 + 2 * 26 = 1000, exactly the width of
// the page.
void RewardLayout::DailyReward(engine::Node& root) {
  constexpr float kWidth = 316;
  constexpr float kHeight = 370;
  constexpr float kGap = 26;
  constexpr float kTop = 210;
  auto& popUp = root.Add<UI_PopUp_DailyReward>();
  const Page page(root, "Daily reward", "A gift for each of seven days", style::kPink);
  popUp.SetCloseButton(page.close);
  for (int i = 0; i < DailyRewardDatabase::kDays; ++i) {
    // Rows start at 210, 606 and 1002. Day 7 has i = 6, so it falls in the third row, and without
    // the Left call it keeps the whole width.
    const Box cell = page.frame.Child("DayCell").Top(kHeight, kTop + i / 3 * (kHeight + kGap));
    if (i + 1 < DailyRewardDatabase::kDays) cell.Left(kWidth, i % 3 * (kWidth + kGap));
    // Pushed in day order, since the popup finds a cell by the index of its pack.
    popUp.m_buttonRewards.push_back(&Day(cell, i + 1));
  }
  const Box actions = page.frame.Child("Actions").Bottom(style::kButtonHeight);
  // Each button takes half the row less 14, which leaves a gap of 28 between them. The "Tomorrow"
  // label shares this row and starts hidden; ShowToday shows either the label or the buttons.
  popUp.m_btnClaim = &kit::Button(actions.Child("Claim").ShareX(0, 0.5f, 0, 14), kit::Tone::Go, "Claim")
                          .OnClick(popUp, &UI_PopUp_DailyReward::OnButtonDefaultClaim)
                          .GetNode();
  popUp.m_btnClaimAds =
      &kit::Button(actions.Child("ClaimTwice").ShareX(0.5f, 1, 14, 0), kit::Tone::Ad, "Claim x2", "video_library")
           .OnClick(popUp, &UI_PopUp_DailyReward::OnButtonAdsClaim)
           .GetNode();
  popUp._tmpComeBackTomorrow =
      &kit::Label(actions.Child("Tomorrow").Hidden(), "Come back tomorrow!", style::kRowTitle).GetNode();
}

void RewardLayout::NewSong(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpNewUnlockSong>();
  const Page page(root, "New song!", "It is yours to keep", style::kAmber);
  page.close->OnClick(popUp, &UIPopUpNewUnlockSong::OnBtnClose);
  const Box emblem = page.frame.Child("Emblem").CenterX(460).Top(460, 300);
  // Starts by itself when the node is enabled, so the popup needs no pointer to it.
  emblem.Add<ParticleSystem>("Effects/HitNoteSpecial", ParticleSystem::Begin::OnEnable);
  const Box disc = emblem.Child("Disc");
  kit::Pill(disc, style::kFeatured);
  kit::Edge(disc, style::kGold, engine::Shape::kRound, 12);
  kit::Pulse(kit::Icon(disc.Child("Icon").Fill(100), "music_note"), 1.1f);
  kit::PopIn(disc);
  popUp._nameSong =
      &TextOutLine::Build(page.frame.Child("Name").Top(110, 870), style::kDisplay.Size(80), style::kWell, 6);
  popUp._songItem = &SongLayout::Showcase(page.frame.Child("Song").CenterX(880).Top(SongLayout::kCellHeight, 1060));
  kit::Button(page.Action("PlayNewSong"), kit::Tone::Go, "Play now", "play_arrow")
      .OnClick(popUp, &UIPopUpNewUnlockSong::OnBtnPlay);
}

}  // namespace sonarra
