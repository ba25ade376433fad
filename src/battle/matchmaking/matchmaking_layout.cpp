/*
 * Builds the node trees of the lobby, the versus screen and the message popup, and wires their
 * widgets to the components that run them. Each builder adds its component to the root first, then
 * creates the children and stores pointers to them in the component's private fields. The
 * components' SetUp methods use those pointers, so the builder has to finish before SetUp is
 * called. Lobby and Versus share DuelScreen and Slot, which is why a change of position there
 * moves both screens.
 */
#include "battle/matchmaking/matchmaking_layout.h"

#include "ads/manager/ui_banner_auto_resize.h"
#include "battle/battle_widgets.h"
#include "battle/matchmaking/ui_loader_anime.h"
#include "battle/matchmaking/ui_player_matching.h"
#include "battle/matchmaking/ui_pop_up_lobby.h"
#include "battle/matchmaking/ui_pop_up_matching_fake.h"
#include "battle/matchmaking/ui_pop_up_pvp_notification.h"
#include "battle/pvp_constant.h"
#include "core/popups/back_key.h"

namespace sonarra {
namespace {

using engine::Shape;
using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

// With the centres 260 from the middle, a card 480 wide reaches from 20 to 500. That leaves a gap
// of 40 between the two cards and ends exactly at the edge of the 1000 wide frame.
constexpr float kSlotWidth = 480;
constexpr float kSlotX = 260;

// The lobby and the versus screen put everything in the same place, so that one seems to turn into the other.
struct DuelScreen {
  explicit DuelScreen(Box root)
      : frame(UIBannerAutoResize::Board(kit::Ground(root.Fill())).Child("Frame").Center(1000, 1640)) {
    kit::Glow(frame.Child("OurLight").CenterX(1100, -kSlotX).CenterY(1100, 200), style::kViolet.WithAlpha(0.4f));
    kit::Glow(frame.Child("TheirLight").CenterX(1100, kSlotX).CenterY(1100, 200), style::kPink.WithAlpha(0.22f));
  }

  // Each of these calls makes its child anew, so a builder calls it once and keeps the box if it
  // needs it again.
  Box Title() const { return frame.Child("Title").Top(130, 40); }
  Box Subtitle() const { return frame.Child("Subtitle").Top(60, 170); }
  Box Duel() const { return frame.Child("Duel").Top(620, 320); }
  Box Timer() const { return frame.Child("Timer").CenterX(280).Top(280, 1050); }

  Box frame;
};

}  // namespace

// Builds one player's card, ours to the left of the middle and theirs to the right, and fills in
// the component's pointers. The portrait, name and points make up the occupied look, the question
// mark and "Searching" the empty one.
UIPlayerMatching& MatchmakingLayout::Slot(Box duel, bool isLocal) {
  const Box box = duel.Child("Slot").CenterX(kSlotWidth, isLocal ? -kSlotX : kSlotX);
  auto& slot = kit::Card(box, isLocal ? kit::CardKind::Featured : kit::CardKind::Plain).Add<UIPlayerMatching>();
  const auto [avatar, frame] = kit::Portrait(box.Child("Portrait").CenterX(290).Top(290, 56));
  slot.imgAvatar = avatar;
  slot.imgFrame = frame;
  slot.txtName = &kit::Label(box.Child("Name").SpanX(32, 32).Top(64, 384), "", style::kRowTitle.Size(46));

  const Box points = box.Child("Points").CenterX(240).Top(84, 474);
  kit::Pill(points, style::kWell.WithAlpha(0.6f));
  points.Add<ui::Row>(ui::StackStyle{.spacing = 12, .align = ui::Align::Center});
  kit::Icon(points.Child("Icon").Width(48), "emoji_events", style::kAmber);
  // The text's parent is the Points pill. SetOccupied switches that parent, so the icon comes and
  // goes with the number.
  slot.txtScore = &kit::Label(points.Child("Count").Width(0), "0", style::kRowTitle).FitWidth(150);

  // Shares its centre with the portrait: 56 + 290 / 2 and 71 + 260 / 2 are both 201. The two are
  // never shown together.
  const Box nobody = box.Child("Nobody").CenterX(260).Top(260, 71);
  kit::Pill(nobody, style::kWell);
  kit::Edge(nobody, style::kCardEdge, Shape::kRound, 12);
  kit::Label(nobody.Child("Mark"), "?", style::kDisplay.Size(140).Tint(style::kQuietText));
  kit::Pulse(nobody);
  slot.frameDefault = &nobody.GetNode();
  slot.infoDefault = &kit::Label(box.Child("Searching").Top(64, 384), "Searching", style::kQuiet.Size(42)).GetNode();
  // Has to come after the pointers are set, because SetOccupied dereferences the name, score and
  // avatar.
  slot.SetOccupied(false);
  return slot;
}

void MatchmakingLayout::Lobby(engine::Node& root) {
  auto& lobby = root.Add<UI_PopUp_Lobby>();
  root.Add<BackKey>([&lobby] { lobby.OnButtonExit(); });
  const DuelScreen screen(root);
  lobby.m_txtTitle = &kit::Label(screen.Title(), "", style::kScreenTitle.Size(78));
  lobby.m_txtSubtitle = &kit::Label(screen.Subtitle(), "", style::kRowTitle.Tint(style::kAmber));
  const Box duel = screen.Duel();
  // Our slot has to be first: the popup's SetUp writes the local player to index 0 and the
  // opponent to index 1.
  lobby.players = {&Slot(duel, true), &Slot(duel, false)};
  VersusDisc(duel.Child("Versus").CenterX(140).CenterY(140, 40));
  kit::PopIn(duel);

  constexpr float kRingWidth = 18;
  const Box timer = screen.Timer();
  ui::Image& arc = kit::Ring(timer, style::kCyan, kRingWidth);
  // A fixed arc of 0.35 * 360 = 126 degrees, which the loader turns. It doesn't shrink with the
  // time left; only the text in the ring shows that.
  arc.SetFillAmount(0.35f);
  ui::Text& seconds = kit::Label(timer.Child("Seconds").Fill(30), "", style::kDisplay.Size(84));
  lobby.lobbyLoader = &timer.Add<UILoaderAnimeTime>(arc.GetNode(), seconds);

  const Box buttons = screen.frame.Child("Buttons").Bottom(style::kButtonHeight, 60);
  buttons.Add<ui::Row>(ui::StackStyle{.spacing = 40, .align = ui::Align::Center});
  kit::Button(buttons.Child("Exit").Width(460), kit::Tone::Quiet, "Cancel")
      .OnClick(lobby, &UI_PopUp_Lobby::OnButtonExit);
  lobby.btnStart = &kit::Button(buttons.Child("Start").Width(460).Hidden(), kit::Tone::Go, "Start")
                        .OnClick(lobby, &UI_PopUp_Lobby::OnButtonStart);
}

void MatchmakingLayout::Versus(engine::Node& root) {
  auto& versus = root.Add<UI_PopUp_MatchingFake>();
  const DuelScreen screen(root);
  const Box title = screen.Title();
  kit::Label(title, "MATCHED!", style::kDisplay).SetPaint(style::kGold);
  kit::Label(screen.Subtitle(), "Get ready", style::kRowTitle.Tint(style::kQuietText));
  const Box duel = screen.Duel();
  versus.players = {&Slot(duel, true), &Slot(duel, false)};
  const Box disc = VersusDisc(duel.Child("Versus").CenterX(140).CenterY(140, 40));
  const Box timer = screen.Timer();
  kit::Edge(timer, style::kGo, Shape::kRound, 18);
  kit::Icon(timer.Child("Done").CenterX(110).CenterY(110, 40), "check", style::kMint);
  versus.txtCooldown = &kit::Label(timer.Child("Seconds").CenterY(70, -46), "", style::kScreenTitle);

  // UI_PopUp_MatchingFake::IEHideBG waits for the same duration before it closes the popup, so the
  // slide out and the fade end just then.
  constexpr float kEnd = PvPConstant::SLIDE_DURATION;
  // A card centred here has its inner edge at 1200 - 240 = 960, well beyond the 500 at which the
  // frame ends.
  constexpr float kAside = 1200;
  engine::Node& ours = versus.players[0]->GetNode();
  engine::Node& theirs = versus.players[1]->GetNode();
  versus.anim = &root.Add<engine::Animator>();
  // Our card stays where the lobby had it until the last 0.3 seconds, while the opponent's slides
  // in first. The closing keys are counted back from kEnd, so SLIDE_DURATION must be at least 0.4
  // + 0.3 = 0.7 seconds to keep the opponent's keys in order.
  versus.anim->AddClip(
      UI_PopUp_MatchingFake::kMatchedClip,
      {false,
       {{title.GetNode(), Property::Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}}},
        {ours, Property::X, {{kEnd - 0.3f, -kSlotX}, {kEnd, -kAside, Ease::InBack}}},
        {theirs,
         Property::X,
         {{0, kAside}, {0.4f, kSlotX, Ease::OutBack}, {kEnd - 0.3f, kSlotX}, {kEnd, kAside, Ease::InBack}}},
        {disc.GetNode(), Property::Scale, {{0.3f, 1}, {0.45f, 1.7f, Ease::OutQuad}, {0.75f, 1.15f, Ease::OutBack}}},
        {root, Property::Alpha, {{kEnd - 0.2f, 1}, {kEnd, 0}}}}});
}

void MatchmakingLayout::Notification(engine::Node& root) {
  using PopUp = UI_PopUp_PvPNotification;
  auto& notice = root.Add<PopUp>();
  // The back key, the close button and a tap outside all end in OnButtonClose, and so run the
  // refuse action if there is one.
  root.Add<BackKey>([&notice] { notice.OnButtonClose(); });
  BattleBackdrop(root);
  // Apart from the backdrop, which would otherwise fade whenever it takes no taps.
  notice.btnPanelClose =
      &notice.SetOutsideButton(Box(root).Child("Outside").Add<ui::Button>(1), [&notice] { notice.OnButtonClose(); });
  const kit::DialogParts dialog = kit::Dialog(root, "", {920, 680});
  kit::PopIn(dialog.card);
  dialog.close->OnClick(notice, &PopUp::OnButtonClose);
  notice.txtTitle = dialog.title;
  // The 160 kept free at the bottom is the room for the confirm button.
  notice.txtMsg = &kit::Label(dialog.body.Child("Message").SpanY(0, 160), "", style::kBody.Wrapped());
  notice.btnConfirm =
      &kit::Button(dialog.body.Child("Confirm").CenterX(520).Bottom(style::kButtonHeight), kit::Tone::Go, "OK")
           .OnClick(notice, &PopUp::OnButtonConfirm);
  notice.txtButton = &kit::CaptionOf(*notice.btnConfirm);

  // Starts 140 above the card and is 170 high, so its lowest 30 overlap the card. SetUp shows it
  // just for messages about a re-duel.
  const Box mark = dialog.card.Child("ReduelMark").CenterX(170).Top(170, -140);
  kit::Glow(mark.Child("Glow").Fill(-90), style::kPink.WithAlpha(0.5f));
  kit::Pill(mark.Child("Disc"), style::kAd);
  kit::Icon(mark.Child("Icon").Fill(28), "bolt", style::kTextOnBright);
  kit::Pulse(mark);
  notice.iconReduel = &mark.GetNode();
}

}  // namespace sonarra
