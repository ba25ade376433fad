/*
 * Builds the battle tab, the mode chooser and the rules pop-up in code. A builder adds its
 * controller component to the root node, lays out boxes below it and binds the buttons to their
 * handlers. Widgets that change later are stored as pointers in the controller's fields, so those
 * labels start out empty or at "0". The helpers at the top draw the pieces that repeat, such as
 * discs, totals and rules.
 */
#include "battle/matchmaking/battle_tab_layout.h"

#include <fmt/format.h>

#include <array>

#include "battle/battle_widgets.h"
#include "battle/matchmaking/launcher_manager.h"
#include "battle/matchmaking/ui_pop_up_battle_online.h"
#include "battle/matchmaking/ui_pop_up_select_battle_mode.h"
#include "battle/pvp_constant.h"
#include "core/popups/back_key.h"
#include "core/profile/profile_manager.h"

namespace sonarra {
namespace {

using ui::Box;

// What the chooser shows for a mode, and the points that the mode asks for.
struct ModeLook {
  const char* songs;
  const char* icon;
  engine::Gradient paint;
  int requiredPoints;
};
// Indexed by the value of BattleMode, so the rows must follow the order of the enum.
constexpr std::array<ModeLook, 3> kModes{{
    {"Medium songs", "music_note", style::kProgress, 0},
    {"Hard songs", "whatshot", style::kAd, 50},
    {"Extreme songs", "star", style::kGold, 150},
}};

void IconDisc(Box box, std::string_view icon, engine::Gradient paint) {
  kit::Pill(box, paint);
  // The padding is worked out from the disc's height at the time of the call, so the box must be
  // sized first. A disc of 108 gives 21.6 on each side.
  kit::Icon(box.Child("Icon").Fill(box->Size().y * 0.2f), icon, style::kTextOnBright);
}

// Faint tiles in the four columns, behind the two players.
void HeroTiles(Box box) {
  constexpr std::array<float, 4> kLift{-330, 300, -420, 220};
  for (std::size_t column = 0; column < kLift.size(); ++column) {
    // The cast avoids a whole-number division, which would put all tiles at 0. The left edges come
    // out as 0, 0.25, 0.5 and 0.75, and the fixed width of 0.25 below relies on there being four
    // entries.
    const float left = static_cast<float>(column) / kLift.size();
    const Box tile = box.Child("Tile").ShareX(left, left + 0.25f, 12, 12).CenterY(520, kLift[column]);
    kit::Panel(tile, {engine::kWhite.WithAlpha(0.02f), engine::kWhite.WithAlpha(0.12f)}, 32);
  }
}

void Hero(Box box) {
  constexpr float kPortrait = 280;
  // How far each portrait's centre lies from the middle, at -260 and 260. With portraits 280 wide
  // the inner edges are 240 apart, which leaves room for the "VS" box of 220.
  constexpr float kApart = 260;
  kit::Card(box, kit::CardKind::Featured);
  HeroTiles(box.Child("Tiles").SpanX(32, 32).Clip());
  const Box duel = box.Child("Duel").CenterY(kPortrait, 80);
  kit::Glow(duel.Child("Glow").Center(520, 520), engine::kWhite.WithAlpha(0.3f));
  const auto [avatar, frame] = kit::Portrait(duel.Child("You").CenterX(kPortrait, -kApart));
  // The player's look is read from the profile here, once, while the tab is being built.
  ShowPortrait(*avatar, *frame, ProfileManager::Instance().AvatarID(), ProfileManager::Instance().FrameID());
  const Box rival = duel.Child("Rival").CenterX(kPortrait, kApart).Child("Disc").Fill(14);
  kit::Pill(rival, style::kWell.WithAlpha(0.55f));
  kit::Edge(rival, style::kProgress, engine::Shape::kRound, 14);
  kit::Label(rival.Child("Mark"), "?", style::kDisplay.Size(140));
  const Box versus = duel.Child("Versus").Center(220, 160);
  kit::Label(versus, "VS", style::kDisplay).SetPaint(style::kGold);
  kit::Pulse(versus, 1.1f);

  kit::Label(box.Child("Title").SpanX(40, 40).CenterY(76, -140), "One song. Two players.",
             style::kScreenTitle.Size(58));
  kit::Label(box.Child("Motto").SpanX(40, 40).CenterY(50, -210), "The higher score takes the points", style::kBody);
}

// Returns the label of the number and not the card, because the caller keeps it for the controller
// to write to.
ui::Text& Total(Box box, std::string_view icon, engine::Gradient paint, std::string_view caption) {
  kit::Card(box);
  IconDisc(box.Child("Disc").Left(108, 32).CenterY(108), icon, paint);
  kit::Label(box.Child("Caption").SpanX(168, 20).CenterY(44, -38), caption, style::kQuiet.Left());
  return kit::Label(box.Child("Value").SpanX(168, 20).CenterY(76, 22), "0", style::kScreenTitle.Left());
}

void Rule(Box list, std::string_view icon, engine::Gradient paint, std::string_view title, std::string_view text) {
  // The row's height is fixed. The text starts 66 below the top, which leaves 104 for its wrapped
  // lines, so a longer text needs a taller row.
  const Box row = list.Child("Rule").Height(170);
  IconDisc(row.Child("Disc").Left(112).Top(112, 8), icon, paint);
  kit::Label(row.Child("Title").SpanX(148, 0).Top(58), title, style::kRowTitle.Left());
  kit::Label(row.Child("Text").SpanX(148, 0).SpanY(66, 0), text, style::kQuiet.Size(34).Left().Top().Wrapped());
}

}  // namespace

// Two controllers share the root: the tab answers the buttons for rules, ranking and mode, and the
// launcher takes over at "Find match".
void BattleTabLayout::Tab(engine::Node& root) {
  auto& tab = root.Add<UI_PopUp_BattleOnline>();
  auto& launcher = root.Add<LauncherManager>();
  const Box screen = Box(root).Fill();
  kit::Header(screen, "Battle", false);
  kit::RoundButton(screen.Child("Rules").Right(100, 164).Top(100, 30), "help")
      .OnClick(tab, &UI_PopUp_BattleOnline::OnButtonBattleRule);
  kit::RoundButton(screen.Child("Ranking").Right(100, style::kMargin).Top(100, 30), "leaderboard")
      .OnClick(tab, &UI_PopUp_BattleOnline::OnButtonRanking);

  const Box body = screen.Child("Body").SpanX(style::kMargin, style::kMargin).SpanY(style::kHeaderHeight + 10, 70);
  body.Add<ui::Column>(ui::StackStyle{.spacing = 32});
  // The hero takes the height that is left. The two rows below it and the two gaps use 190 + 390 +
  // 64 = 644.
  Hero(body.Child("Hero").Flex());
  const Box totals = body.Child("Totals").Height(190);
  // The inner margins of 16 on both cards make a gap of 32, the same as the spacing of the column.
  tab.txtTotalMatch = &Total(totals.Child("Matches").ShareX(0, 0.5f, 0, 16), "bolt", style::kProgress, "Battles");
  tab.txtTotalPoint =
      &Total(totals.Child("Points").ShareX(0.5f, 1, 16, 0), "emoji_events", style::kGold, "Battle Points");

  // The mode button takes 180 from the top and the match button 150 from the bottom, which leaves
  // 60 between them.
  const Box actions = body.Child("Actions").Height(390);
  ModeButton(actions.Child("Mode").Top(180), tab);
  kit::Button(actions.Child("FindMatch").CenterX(760).Bottom(150), kit::Tone::Go, "Find match", "bolt")
      .OnClick(launcher, &LauncherManager::Connect);
  // The cover spans both buttons and blocks touches, so neither can be pressed while it is shown.
  Lock(actions.Child("Locked").SpanY(0, -12), tab);
}

void BattleTabLayout::ModeButton(Box box, UI_PopUp_BattleOnline& tab) {
  // The whole card is the button. The "Change" label and the arrow further down are a cue and have
  // no handler of their own.
  kit::Card(box).Add<ui::Button>(0.98f).OnClick(tab, &UI_PopUp_BattleOnline::OnButtonSelectMode);
  IconDisc(box.Child("Disc").Left(108, 32).CenterY(108), "military_tech", style::kAd);
  kit::Label(box.Child("Caption").SpanX(168, 300).CenterY(40, 36), "MODE", style::kCaption.Left().Tint(style::kAmber));
  tab.txtBattleMode =
      &kit::Label(box.Child("Name").SpanX(168, 300).CenterY(70, -20), "", style::kRowTitle.Size(54).Left());
  kit::Label(box.Child("Change").Right(180, 100), "Change", style::kQuiet.Size(36).Right());
  kit::Icon(box.Child("Arrow").Right(64, 28).CenterY(64), "chevron_right", style::kQuietText);
}

void BattleTabLayout::Lock(Box box, UI_PopUp_BattleOnline& tab) {
  // The tab gets the node of the whole cover, so switching that one node shows or hides everything
  // built below.
  tab.objLocked = &kit::Card(box.BlockTouches(), kit::CardKind::Gold).GetNode();
  IconDisc(box.Child("Disc").CenterX(120).Top(120, 44), "lock", style::kGold);
  const Box need = box.Child("Need").Top(84, 190);
  need.Add<ui::Row>(ui::StackStyle{.spacing = 18, .align = ui::Align::Center});
  // The label starts with no width and grows with its text, so the star stays right beside the
  // number however many digits it has.
  tab.txtBattleRequired = &kit::Label(need.Child("Text").Width(0), "", style::kScreenTitle).FitWidth();
  kit::Picture(need.Child("Star").Width(76), "UI/star");
  kit::Label(box.Child("Hint").Top(50, 290), "Play songs to earn stars and unlock battles", style::kQuiet.Size(36));
}

void BattleTabLayout::ModeChoice(engine::Node& root) {
  auto& popUp = root.Add<UI_PopUp_SelectBattleMode>();
  // The back key, a tap outside the card and the close button all end in OnButtonClose, so work
  // needed on closing has one place.
  root.Add<BackKey>([&popUp] { popUp.OnButtonClose(); });
  popUp.SetOutsideButton(BattleBackdrop(root).Add<ui::Button>(1), [&popUp] { popUp.OnButtonClose(); });
  const kit::DialogParts dialog = kit::Dialog(root, "Choose a mode", {960, 880});
  kit::PopIn(dialog.card);
  dialog.close->OnClick(popUp, &UI_PopUp_SelectBattleMode::OnButtonClose);
  dialog.body.Add<ui::Column>(ui::StackStyle{.spacing = 24, .padding = 12});
  for (const BattleMode mode : {BattleMode::Amateur, BattleMode::Professional, BattleMode::SuperStar}) {
    // Items are added in the order of the modes, so an index into modeItems is also the value of a
    // mode as kModes uses it.
    popUp.modeItems.push_back(&ModeItem(dialog.body.Child("Item").Height(200), mode));
  }

  // The negative offset puts the note outside the card. Its lower edge is 132 below the card's,
  // and its height of 100 leaves a gap of 32.
  const Box note = dialog.card.Child("Require").Bottom(100, -132);
  kit::Pill(note, style::kText);
  kit::PopIn(note);
  popUp.txtRequire =
      &kit::Label(note.Child("Text").SpanX(40, 40), "", style::kRowTitle.Size(36).Tint(style::kTextOnBright));
}

UIBattleModeItem& BattleTabLayout::ModeItem(Box box, BattleMode mode) {
  // A mode outside the table throws here instead of reading past its end.
  const ModeLook& look = kModes.at(static_cast<std::size_t>(mode));
  auto& item = box.Add<UIBattleModeItem>();
  // The same number goes to the item and to the label on the lock below, so what is shown and what
  // the item holds agree.
  item.requireValue = look.requiredPoints;
  box.Add<ui::Button>(0.97f).OnClick(item, &UIBattleModeItem::OnClickButton);
  kit::Panel(box, style::kWell);
  kit::Edge(box, look.paint.to.WithAlpha(0.5f));
  IconDisc(box.Child("Disc").Left(128, 36).CenterY(128), look.icon, look.paint);
  kit::Label(box.Child("Name").SpanX(196, 230).CenterY(64, 26), ToString(mode), style::kRowTitle.Size(50).Left());
  kit::Label(box.Child("Songs").SpanX(196, 230).CenterY(44, -34), look.songs, style::kQuiet.Left());
  kit::Icon(box.Child("Arrow").Right(64, 40).CenterY(64), "chevron_right", style::kQuietText);

  const Box lock = box.Child("Lock").Right(190, 32).CenterY(84);
  kit::Pill(lock, style::kCardEdge);
  kit::Icon(lock.Child("Icon").Left(44, 24).CenterY(44), "lock", style::kAmber);
  kit::Label(lock.Child("Points").SpanX(72, 20), std::to_string(look.requiredPoints), style::kRowTitle.Size(38));
  // The badge is built for all modes, even the one that asks for 0 points, and the item receives
  // its node.
  item.objectLock = &lock.GetNode();
  return item;
}

void BattleTabLayout::Rules(engine::Node& root) {
  // Nothing on this pop-up changes after it is built, so the plain base class is enough.
  auto& popUp = root.Add<UIPopUp>();
  // The capture refers to the component itself and not to a local copy, so the closure still works
  // after this function has returned.
  const auto close = [&popUp] { popUp.ClosePopUp(true, false); };
  root.Add<BackKey>(close);
  popUp.SetOutsideButton(BattleBackdrop(root).Add<ui::Button>(1), close);
  const kit::DialogParts dialog = kit::Dialog(root, "How to battle", {960, 1160});
  kit::PopIn(dialog.card);
  dialog.close->OnClick(popUp, close);

  // The bottom 150 stays free for the "Got it" button. Four rules of 170 and three gaps of 22 take
  // 746.
  const Box list = dialog.body.Child("List").SpanY(24, 150);
  list.Add<ui::Column>(ui::StackStyle{.spacing = 22});
  Rule(list, "people", style::kProgress, "Same song, same time",
       "You and your opponent play a random song of the mode you chose.");
  Rule(list, "bolt", style::kAd, "One life", "A miss ends your run, and there is no revive. The higher score wins.");
  // The points come from the constants, so the text follows when they change.
  Rule(list, "emoji_events", style::kGold, "Battle Points",
       fmt::format("A win earns {} points. A loss or a draw still earns {}.", PvPConstant::WINNER_POINTS,
                   PvPConstant::LOSER_POINTS));
  Rule(list, "leaderboard", style::kGo, "Climb the ranking",
       "Points unlock the harder modes, and each mode has its own board.");
  kit::Button(dialog.body.Child("Done").CenterX(520).Bottom(style::kButtonHeight), kit::Tone::Go, "Got it")
      .OnClick(popUp, close);
}

}  // namespace sonarra
