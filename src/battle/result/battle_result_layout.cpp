/*
 * Builds the nodes of the battle result scene and of the first-battle pop-up, and wires them to
 * the code that drives them. Build creates the manager first; each section then adds its nodes and
 * stores pointers to them in the manager or in a player card. Whatever depends on the outcome,
 * such as the verdict, the badge and the points, starts hidden until the result is known. The
 * scene and the pop-up share PlayerCard, so a change to it shows in both.
 */
#include "battle/result/battle_result_layout.h"

#include "ads/manager/ui_banner_auto_resize.h"
#include "battle/battle_widgets.h"
#include "battle/chat/chat_layout.h"
#include "battle/matchmaking/ui_loader_anime.h"
#include "battle/result/battle_result_manager.h"
#include "battle/result/bot_result_controller.h"
#include "battle/result/ui_player_finished.h"
#include "battle/result/ui_pop_up_finish_first_battle.h"
#include "battle/result/ui_text_loading.h"
#include "core/popups/back_key.h"
#include "core/popups/ui_pop_up_manager.h"
#include "home/songs/song_layout.h"
#include "home/songs/ui_song_texture_store.h"

namespace sonarra {
namespace {

using engine::Color;
using ui::Box;

// Two cards of 480 in the frame's 1000 leave a gap of 40, so the versus disc, 124 wide, overlaps
// each card by 42.
constexpr float kCardWidth = 480;
constexpr float kCardHeight = 640;
constexpr float kPortraitSize = 260;
constexpr float kPortraitGap = 52;

engine::Node& Verdict(Box box, std::string_view text, engine::Gradient paint) {
  kit::Glow(box.Child("Glow").Center(1000, 1000), paint.to.WithAlpha(0.24f));
  kit::Label(box.Child("Text"), text, style::kDisplay.Size(136)).SetPaint(paint);
  return box;
}

}  // namespace

void BattleResultLayout::Build(engine::Node& scene) {
  engine::Node& manager = scene.AddChild("BattleResultManager");
  // The manager uses the pointers set below without null checks from its Start on, so each section
  // has to fill in its own before that runs.
  auto& result = manager.Add<BattleResultManager>();
  result.botResultController = &manager.Add<BotResultController>();

  // The sections share a height of 1660: the title takes 20 to 190, the players 420 to 1060, the
  // song starts at 1080 and the actions fill the last 320, from 1340. The song cell therefore has
  // 260 before it meets the buttons.
  const Box frame = UIBannerAutoResize::Board(kit::Stage(scene)).Child("Frame").Center(1000, 1660);
  Title(frame.Child("Title").Top(170, 20), result);
  Players(frame.Child("Players").Top(kCardHeight, 420), result);
  result.uiSongItem = &SongLayout::BattleCell(frame.Child("Song").Top(SongLayout::kCellHeight, 1080),
                                              engine::Bind(result, &BattleResultManager::OnButtonPlaySong));
  result.m_textureSong = &UISongTextureStore::AddTo(manager);
  Actions(frame.Child("Actions").Bottom(320), result);
  UIPopUpManager::AddTo(scene);
}

void BattleResultLayout::Title(Box box, BattleResultManager& result) {
  // Both verdicts sit under one hidden parent: Settle picks the child to show, and ShowWaiting
  // then reveals the parent.
  const Box verdict = box.Child("Verdict").Hidden();
  result.titleResult = &verdict.GetNode();
  result.m_titleWin = &Verdict(verdict.Child("Win"), "VICTORY", style::kGold);
  result.titleLose = &Verdict(verdict.Child("Lose").Hidden(), "DEFEAT", {Color::Hex(0xE2DAFF), Color::Hex(0x8F7BFF)});
  kit::PopIn(verdict);

  // Set from the left, so that the words stand still while the dots come and go.
  const Box waiting = box.Child("Waiting").CenterX(760, 40);
  result.textLoading = &waiting.Add<UITextLoading>(kit::Label(waiting, "", style::kScreenTitle.Size(80).Left()));
}

void BattleResultLayout::Players(Box box, BattleResultManager& result) {
  result.uiLocalPlayer = &PlayerCard(box.Child("LocalPlayer").Left(kCardWidth));
  result.uiOtherPlayer = &PlayerCard(box.Child("OtherPlayer").Right(kCardWidth));
  for (UIPlayerFinished* card : {result.uiLocalPlayer, result.uiOtherPlayer})
    card->textBox = &ChatLayout::Bubble(*card);
  VersusDisc(box.Child("Versus").CenterX(124).CenterY(124, 80));

  // The loader is 24 larger than the portrait and starts 12 higher, so its ring runs 12 outside
  // the portrait on every side. It must follow the portrait's size and gap if those change.
  const Box loader =
      Box(*result.uiOtherPlayer).Child("Loader").CenterX(kPortraitSize + 24).Top(kPortraitSize + 24, kPortraitGap - 12);
  ui::Image& arc = kit::Ring(loader, style::kCyan, 10);
  arc.SetFillAmount(0.35f);
  // Keeps the loader's own node rather than the arc's, so that hiding it takes the ring and its
  // animation away together.
  result.m_otherPlayerLoaderAnime = &loader.Add<UILoaderAnime>(arc.GetNode()).GetNode();
}

// The texts start empty: the caller has to run SetUp with a player, and SetWinner once the result
// is known.
UIPlayerFinished& BattleResultLayout::PlayerCard(Box box) {
  auto& card = kit::Card(box).Add<UIPlayerFinished>();
  const Box winnerCard = kit::Card(box.Child("WinnerCard").Hidden(), kit::CardKind::Featured);
  kit::Edge(winnerCard, style::kGold, style::kCardRadius, 5);
  card.m_objWinnerCard = &winnerCard.GetNode();

  const auto [avatar, frame] =
      kit::Portrait(box.Child("Portrait").CenterX(kPortraitSize).Top(kPortraitSize, kPortraitGap));
  card.imgAvatar = avatar;
  card.imgFrame = frame;
  card.txtName = &kit::Label(box.Child("Name").SpanX(44, 44).Top(58, 330), "", style::kRowTitle);
  card.txtScore = &kit::Label(box.Child("Score").SpanX(30, 30).Top(130, 390), "", style::kDisplay.Size(112));

  // Starts 56 above the card's top edge, so 84 of its 140 lie inside the card.
  const Box badge = box.Child("Badge").CenterX(140).Top(140, -56).Hidden();
  card.winnerLabel = &kit::Picture(badge, "UI/crown");
  card.drawSprite = engine::Sprite::Load("UI/battle_draw");
  kit::PopIn(badge, 0.15f);

  const Box points = box.Child("Points").CenterX(190).Bottom(72, 36).Hidden();
  kit::Pill(points, style::kWell.WithAlpha(0.6f));
  card.txtPoint = &kit::Label(points.Child("Text"), "", style::kRowTitle.Tint(style::kMint));
  card.resultPoint = &points.GetNode();
  kit::PopIn(points, 0.3f);
  return card;
}

void BattleResultLayout::Actions(Box box, BattleResultManager& result) {
  constexpr float kHeight = 140;
  // A lambda because the handler takes an argument: true makes this device the inviter, the one
  // that picks the next song.
  kit::Button(box.Child("Reduel").Left(kCardWidth).Top(kHeight), kit::Tone::Ad, "Re-Duel", "bolt")
      .OnClick(result, [&result] { result.OnButtonReduel(true); });
  kit::Button(box.Child("NewOpponent").Right(kCardWidth).Top(kHeight), kit::Tone::Go, "Rematch", "replay")
      .OnClick(result, &BattleResultManager::OnButtonRematch);

  constexpr float kRound = 132;
  const Box row = box.Child("Row").Bottom(kRound);
  // Three buttons of 132 with two gaps of 64 take 524 of the 1000 available.
  row.Add<ui::Row>(ui::StackStyle{.spacing = 64, .align = ui::Align::Center});
  kit::RoundButton(row.Child("Home").Width(kRound), "home").OnClick(result, &BattleResultManager::OnButtonHome);
  kit::RoundButton(row.Child("Rank").Width(kRound), "leaderboard").OnClick(result, &BattleResultManager::OnButtonRank);
  kit::RoundButton(row.Child("Chat").Width(kRound), "chat").OnClick(result, &BattleResultManager::OnButtonChat);
}

void BattleResultLayout::FirstBattle(engine::Node& root) {
  auto& popUp = root.Add<UI_PopUp_FinishFirstBattle>();
  // The back key and the close button share this handler, so both close the pop-up in the same
  // way.
  const auto close = [&popUp] { popUp.ClosePopUp(true, false); };
  root.Add<BackKey>(close);
  BattleBackdrop(root);
  const kit::DialogParts dialog = kit::Dialog(root, "Your first battle!", {920, 1290});
  kit::PopIn(dialog.card);
  dialog.close->OnClick(popUp, close);
  popUp.uiLocalPlayer = &PlayerCard(dialog.body.Child("Player").CenterX(kCardWidth).Top(kCardHeight, 70));
  kit::Label(dialog.body.Child("Text").Bottom(170, 156),
             "Every battle earns Battle Points.\nCollect them to unlock new modes and climb the ranking.",
             style::kBody.Wrapped());
  kit::Button(dialog.body.Child("Again").CenterX(560).Bottom(style::kButtonHeight), kit::Tone::Go, "Rematch", "replay")
      .OnClick(popUp, &UI_PopUp_FinishFirstBattle::OnButtonRematch);
}

}  // namespace sonarra
