/*
 * Builds the node trees of two screens, the all-time leaderboard and the battle ranking, and fills
 * in the private pointers and settings of their components. Both use the same banner and the same
 * Board, which makes the scrolling list, the loading and note panels that stand in for it, and the
 * player's own row. Row makes the list's cells as well as the own row, so a change there shows in
 * both. Names, ranks and scores are left blank for the screens' own code to fill.
 */
#include "battle/leaderboards/leaderboard_layout.h"

#include <fmt/format.h>

#include "ads/manager/ui_banner_auto_resize.h"
#include "battle/leaderboards/ui_pop_up_battle_ranking.h"
#include "battle/leaderboards/ui_pop_up_leaderboard.h"
#include "battle/leaderboards/ui_pop_up_leaderboard_user.h"
#include "core/config/game_config.h"
#include "core/config/main_game_utils.h"
#include "core/popups/back_key.h"
#include "core/widgets/text_widgets.h"

namespace sonarra {
namespace {

using engine::Color;
using engine::Gradient;
using ui::Box;

// Board hands this to the screen as m_refreshRate: a cached page of this age or older is still
// shown, but counts as due for a new fetch.
constexpr float kRefreshSeconds = 30;
constexpr float kTabBarClearance = 50;  // the selected tab's icon stands above the bar
constexpr float kBannerHeight = 220;
constexpr float kGap = 24;
constexpr float kTabHeight = 104;
// Offsets from the body's top build on each other: the tabs start at 220 + 24 = 244, and the board
// at 244 + 104 + 24 = 372. A new banner height therefore moves both.
constexpr float kTabsTop = kBannerHeight + kGap;
constexpr float kBoardTop = kTabsTop + kTabHeight + kGap;
constexpr float kRowHeight = 144;
constexpr float kRowRadius = 36;

constexpr char kStar[] = "UI/star";
constexpr char kTrophy[] = "UI/trophy";

constexpr Gradient Tinted(std::uint32_t rgb) { return {Color::Hex(rgb), style::kCard, Gradient::Direction::Right}; }

// `bottom` is the space kept free beneath the body. The all-time screen passes the tab bar's
// clearance, the battle ranking the usual margin.
Box Body(Box screen, float bottom) {
  return screen.Child("Body").SpanX(style::kMargin, style::kMargin).SpanY(style::kHeaderHeight, bottom);
}

// Gives the place of its picture.
Box Banner(Box body, std::string_view title, std::string_view motto) {
  const Box box = kit::Card(body.Child("Banner").Top(kBannerHeight), kit::CardKind::Featured);
  // The picture ends at 44 + 150 = 194 and the texts start at 230, which leaves 36 between them.
  const Box picture = box.Child("Picture").Left(150, 44).CenterY(150);
  // The negative inset lets the glow reach 35 beyond the picture on each side.
  kit::Glow(picture.Child("Glow").Fill(-35), engine::kWhite.WithAlpha(0.35f));
  kit::Label(box.Child("Title").SpanX(230, 30).CenterY(72, 30), title, style::kScreenTitle.Size(56).Left());
  kit::Label(box.Child("Motto").SpanX(230, 30).CenterY(48, -36), motto, style::kBody.Size(34).Left());
  return picture;
}

// The card stays beneath, and the active marker lies over it.
UIButtonView& Tab(Box box, std::string_view caption, std::function<void()> onClick) {
  const kit::TabParts parts = kit::Tab(box, caption);
  parts.off->SetActive(true);
  parts.on->SetSiblingIndex(parts.off->SiblingIndex());
  auto& tab = box.Add<UIButtonView>(*parts.button, *parts.off->Get<ui::Image>(), *parts.on,
                                    box.Add<UITextView>(*parts.caption));
  tab.Setup(std::move(onClick));
  return tab;
}

// The note starts hidden; LeaderboardPopUp::ShowOnly switches it on when the state of the page
// calls for it.
engine::Node& Note(Box box, std::string_view icon, std::string_view text) {
  kit::EmptyNote(box, icon, text);
  return box.Hidden();
}

}  // namespace

void LeaderboardLayout::AllTime(engine::Node& root) {
  auto& screen = root.Add<UIPopUpLeaderboard>();
  const Box safe = Box(root).Fill();
  kit::Header(safe, "Leaderboard", false);
  ComingSoon(Body(safe, kTabBarClearance), screen);

  const Box body = Body(safe, kTabBarClearance);
  // This body covers the same area as the coming-soon panel above. The screen holds a pointer to
  // each, so that it can show one in place of the other.
  screen.m_objBoard = &body.GetNode();
  kit::Picture(Banner(body, "All-time stars", "Every star you earn counts").Child("Crown"), "UI/crown");

  const Box tabs = body.Child("Tabs").Top(kTabHeight, kTabsTop);
  // Each tab gives up half the gap on its inner side: 12 and 12 make the 24 between them.
  screen.btnTabGlobal = &Tab(tabs.Child("GlobalTab").ShareX(0, 0.5f, 0, kGap / 2), "Global",
                             engine::Bind(screen, &UIPopUpLeaderboard::OnButtonTabGlobal));
  screen.btnTabLocal = &Tab(tabs.Child("LocalTab").ShareX(0.5f, 1, kGap / 2, 0), "Local",
                            engine::Bind(screen, &UIPopUpLeaderboard::OnButtonTabLocal));
  Board(body.Child("Board").SpanY(kBoardTop, 0), screen, kStar, "Nobody is on this board yet.");
}

void LeaderboardLayout::ComingSoon(Box box, UIPopUpLeaderboard& screen) {
  screen.m_objCommingSoon = &box.GetNode();
  const Box card = kit::Card(box.Child("ComingSoon").Center(1000, 1060));
  const Box prize = card.Child("Prize").CenterX(380).Top(380, 90);
  kit::Glow(prize.Child("Glow").Fill(-170), style::kAmber.WithAlpha(0.3f));
  kit::Picture(prize.Child("Trophy"), kTrophy);
  kit::Pulse(prize, 1.04f, 2);
  kit::Label(card.Child("Title").SpanX(60, 60).Top(90, 540), "Coming soon", style::kScreenTitle.Size(76));
  // The number comes from the game's configuration, so the sentence follows when the requirement
  // changes.
  kit::Label(card.Child("Text").SpanX(110, 110).Top(130, 650),
             fmt::format("Collect {} stars to take your place among the players of the world.",
                         GameConfig::LEADERBOARD_LEVEL_REQUIRED),
             style::kQuiet.Size(38).Wrapped());

  const Box progress = card.Child("Progress").SpanX(110, 110).Bottom(100, 110);
  kit::Picture(progress.Child("Star").Left(100), kStar);
  // The bar and the blank count are handed to the screen, so that it can fill in the progress.
  screen.m_imgStarsToGo = &kit::ProgressBar(progress.Child("Bar").SpanX(124, 150).CenterY(40), style::kGold);
  screen.m_txtStarsToGo = &kit::Label(progress.Child("Count").Right(130), "", style::kRowTitle.Size(52).Right());
}

void LeaderboardLayout::BattleRanking(engine::Node& root) {
  // A slot leaves 19 free on either side of its tab, so with a width multiplier of 1 the tab is
  // 346 - 38 = 308 wide.
  constexpr float kTabWidth = 346;
  constexpr float kTabInset = 19;
  auto& screen = root.Add<UI_PopUp_BattleRanking>();
  const Box safe = UIBannerAutoResize::Board(kit::Ground(Box(root).Fill()));
  // The header's back button and the back key are both wired up, as two ways to leave the screen.
  screen.SetCloseButton(kit::Header(safe, "Battle ranking", true).back);
  root.Add<BackKey>([&screen] { screen.OnButtonClosePopUp(); });

  const Box body = Body(safe, style::kMargin);
  const Box disc = Banner(body, "Battle Points", "Each mode has its own board").Child("Disc");
  kit::Pill(disc, style::kGold);
  screen.m_iconBattleMode = &kit::Icon(disc.Child("Mode").Center(0, 0), "music_note", style::kTextOnBright);
  // The first sprite is the same picture that the disc's icon starts with.
  screen.m_sprBattleModes = {kit::IconSprite("music_note"), kit::IconSprite("whatshot"), kit::IconSprite("star")};

  const Box tabs = body.Child("Tabs").Top(kTabHeight, kTabsTop);
  tabs.Add<ui::Row>(ui::StackStyle{.align = ui::Align::Center});
  // ModeTab appends to m_tabs and m_txtTabs on each pass, so an index in either list is the mode's
  // place in kModes. The click handler takes its own copy of `mode`, since the loop moves on.
  for (const BattleMode mode : UI_PopUp_BattleRanking::kModes) {
    const Box slot = tabs.Child("Slot").Width(kTabWidth * MainGameUtils::deviceWidthMultiplier());
    ModeTab(slot.Child("Tab").SpanX(kTabInset, kTabInset), ToString(mode), screen).OnClick(screen, [&screen, mode] {
      screen.OnSelectTab(mode);
    });
  }
  Board(body.Child("Board").SpanY(kBoardTop, 0), screen, kTrophy,
        "Nobody has battled in this mode yet.\nBe the first!");
}

// The bright pill beneath shows while the button's own card is cleared, which is how the selected mode looks.
ui::Button& LeaderboardLayout::ModeTab(Box box, std::string_view caption, UI_PopUp_BattleRanking& screen) {
  constexpr float kUnderInset = 3;  // keeps the bright pill's edge from glinting around a card that covers it
  auto& button = box.Add<ui::Button>();
  kit::Pill(box.Child("Selected").Fill(kUnderInset), style::kText);
  screen.m_tabs.push_back(&kit::Pill(box.Child("Card"), style::kCard));
  screen.m_txtTabs.push_back(&kit::Label(box.Child("Caption").SpanX(16, 16), caption, style::kRowTitle.Size(36)));
  // Only the selected tab is dressed when the screen opens; the others start as unselected ones.
  screen.m_txtTabs.back()->SetColor(screen.m_colorOff);
  return button;
}

// Fills the pointers that LeaderboardPopUp uses without a check. They must be in place before its
// Awake runs, which reaches for m_scrollView at once.
void LeaderboardLayout::Board(Box box, LeaderboardPopUp& screen, const char* unit, std::string_view nobodyYet) {
  screen.m_refreshRate = kRefreshSeconds;
  screen.size = kRowHeight;
  // The lambda keeps the bare pointer and reads it whenever a cell is built, after this call has
  // ended. `unit` must therefore point to text that lasts, as the constants kStar and kTrophy do.
  screen.m_cellViewPrefab = {"LeaderboardRow", [unit](engine::Node& cell) { Row(cell, unit); }};

  // The rows stop 144 + 24 = 168 above the bottom, which makes room for the player's own row and a
  // gap.
  const Box rows = box.Child("Rows").SpanY(0, kRowHeight + kGap);
  // The list, the spinner and the two notes share one area; LeaderboardPopUp::ShowOnly switches on
  // one of the four and the others off.
  screen.m_scrollView = &kit::List(rows.Child("List"));
  screen.m_scrollView->SetSpacing(14);
  screen.m_loading = &kit::Spinner(rows.Child("Loading").Center(130, 130)).GetNode();
  screen.m_objUnreachable =
      &Note(rows.Child("Unreachable"), "wifi_off", "The leaderboard can't be reached.\nCome back in a moment.");
  screen.m_objNobodyYet = &Note(rows.Child("NobodyYet"), "emoji_events", nobodyYet);

  const Box mine = box.Child("OwnRow").Bottom(kRowHeight);
  // The own row sits outside the list, so it stays in view while the list scrolls. Its gold edge
  // is added after the plain one that Row gives it.
  screen.m_slotMine = &Row(mine, unit);
  kit::Edge(mine, style::kGold, kRowRadius, 4);
}

// Makes a blank row; UIPopUpLeaderboardUser::SetData later gives it a player.
UIPopUpLeaderboardUser& LeaderboardLayout::Row(Box box, const char* unit) {
  auto& row = box.Add<UIPopUpLeaderboardUser>();
  row.m_bgPaints = {Tinted(0x7A5A2E), style::kCard, Tinted(0x63344A)};
  row.m_mineBgPaint = style::kFeatured;
  for (int i = 0; i < UIPopUpLeaderboardUser::kMedals; ++i) {
    // The pictures count from 1 and the array from 0, so slot 0 holds "UI/medal_1".
    row.m_rankIcons[i] = engine::Sprite::Load(fmt::format("UI/medal_{}", i + 1));
  }
  row.m_bg = &kit::Panel(box, style::kCard, kRowRadius);
  kit::Edge(box, style::kCardEdge, kRowRadius);

  const Box place = box.Child("Place").Left(136, 14);
  // The medal shares its place with the rank's number, so it starts hidden to keep the two from
  // overlapping.
  row.m_rankIcon = &kit::Picture(place.Child("Medal").Center(0, 0).Hidden());
  row.m_textRank = &kit::Label(place.Child("Number"), "", style::kRowTitle);
  const auto [avatar, frame] = kit::Portrait(box.Child("Portrait").Left(116, 156).CenterY(116));
  row.m_ava = avatar;
  row.m_frame = frame;
  row.m_flag = &kit::Picture(box.Child("Flag").Left(56, 294).CenterY(56));
  // The name fits between its neighbours: it starts at 368, 18 past the flag's end at 294 + 56 =
  // 350, and stops 250 from the right, 10 short of the score, which reaches 100 + 140 = 240.
  // Moving the flag or the score means changing these insets too.
  row.m_textName = &kit::Label(box.Child("Name").SpanX(368, 250), "", style::kRowTitle.Size(42).Left());
  row.m_textScore = &kit::Label(box.Child("Score").Right(140, 100), "", style::kRowTitle.Size(48).Right().Shrink(0.6f));
  kit::Picture(box.Child("Unit").Right(60, 28).CenterY(60), unit);
  return row;
}

}  // namespace sonarra
