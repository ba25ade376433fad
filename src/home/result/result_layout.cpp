/*
 * Builds the result screen's tree of boxes and gives the controller and the song card pointers to
 * the nodes they drive. Build adds the controller first, then lets SongCard, Actions and
 * Suggestions each fill one strip of the main column. Texts start out empty and awards hidden,
 * since the controller and the card fill them in at run time. The controller uses most of these
 * pointers without a null check, so they have to be set before its Start runs.
 */
#include "home/result/result_layout.h"

#include "ads/manager/ui_banner_auto_resize.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/widgets/kit.h"
#include "engine/render/particle_system.h"
#include "home/result/kx_result_controller.h"
#include "home/result/ui_song_information.h"
#include "home/rewards/daily_reward_controller.h"
#include "home/rewards/reward_layout.h"
#include "home/songs/song_layout.h"

namespace sonarra {

using ui::Box;

namespace {

constexpr float kCardHeight = 900;
constexpr float kActionHeight = 148;
// The strips are stacked by hand: the actions begin at 900 + 48 = 948, and the suggestions at 948
// + 148 + 44 = 1140.
constexpr float kActionsTop = kCardHeight + 48;

// Three empty places, the middle one larger, each with the hidden award that fills it.
std::array<engine::ParticleSystem*, 3> AwardRow(Box row, const std::string& picture) {
  std::array<engine::ParticleSystem*, 3> awards{};
  for (int i = 0; i < std::ssize(awards); ++i) {
    const float size = i == 1 ? 210 : 164;
    // The centres lie at -200, 0 and 200. All three stand on the bottom edge, so the larger middle
    // one rises above its neighbours.
    const Box place = row.Child("Place").CenterX(size, (i - 1) * 200.0f).Bottom(size);
    kit::Picture(place, picture + "_empty");
    const Box award = place.Child("Award").Hidden();
    // The pointer is to the hidden node's own component, so activating it in IETakeStar reveals
    // the picture along with the effect.
    awards[i] = &award.Add<engine::ParticleSystem>("Effects/Award");
    kit::PopIn(kit::Picture(award.Child("Picture"), picture));
  }
  return awards;
}

ui::Text& HitCount(Box box, engine::Color color) {
  kit::Pill(box, style::kCard);
  return kit::Label(box.Child("Text").SpanX(24, 24), "", style::kRowTitle.Size(36).Tint(color));
}

}  // namespace

void ResultLayout::Build(engine::Node& scene) {
  // ShowDaily looks this controller up through its Instance, not through a pointer set here.
  scene.AddChild("DailyReward").Add<DailyRewardController>(DailyRewardDatabase::Load());
  auto& screen = scene.AddChild("Result").Add<KX_ResultController>();
  const Box board = kit::SafeArea(kit::Stage(scene)).Child("Board");
  screen.m_uiBanner = &UIBannerAutoResize::AddTo(board);
  // The controller sizes the board itself, with the position from the remote config.
  screen.m_uiBanner->m_isAutoResize = false;
  const Box main = board.Child("Main").CenterX(1000);
  // Hiding this one node clears the card, the buttons and the list while the chest is open.
  screen._mainUI = &main.GetNode();
  screen.m_songInformation = &SongCard(main.Child("SongCard").Top(kCardHeight));
  Actions(main.Child("Actions").Top(kActionHeight, kActionsTop), screen);
  Suggestions(main.Child("Suggestions").SpanY(kActionsTop + kActionHeight + 44, 0), screen);
  // This screen pays no coins, so their count is kept out of sight.
  screen.m_txtCoin = &kit::Label(main.Child("Coins").Hidden(), "0");
  // Only the template is kept here; the pop-up is created when the chest is due.
  screen.m_popupFreeSong = {"UIPopUpFreeSong", RewardLayout::Chest};
  UIPopUpManager::AddTo(scene);
}

UISongInformation& ResultLayout::SongCard(Box box) {
  auto& card = box.Add<UISongInformation>();
  // Keeps the card's own Start from showing the recorded stars. The controller fills the card and
  // reveals this run's awards instead.
  card.m_isManualSetup = true;
  // Makes the card show the score of this run, not the high score.
  card.m_isEndGame = true;
  kit::Glow(box.Child("Glow").CenterX(1100).Top(1100, -200), style::kPink.WithAlpha(0.22f));
  const Box cover = box.Child("Cover").CenterX(300).Top(300, 48);
  const Box halo = cover.Child("Halo").Fill(-120).Hidden();
  kit::Pulse(kit::Glow(halo, style::kViolet));
  card.m_fxDiskLoop = &halo.GetNode();
  card.m_imgSongCover = &kit::Picture(cover.Child("Picture"));
  kit::PopIn(cover);
  card.m_fxDiskAppear = &cover.Child("Burst")
                             .Hidden()
                             .Add<engine::ParticleSystem>("Effects/Award", engine::ParticleSystem::Begin::OnEnable)
                             .GetNode();

  card.m_txtSongName = &kit::Label(box.Child("Name").Top(84, 368), "", style::kScreenTitle.Size(68));
  card.m_txtSongAuthor = &kit::Label(box.Child("Author").Top(46, 450), "", style::kQuiet.Size(36));
  // Stars and crowns take up the same strip. IETakeStar shows one row and hides the other.
  const Box stars = box.Child("Stars").Top(210, 498);
  const Box crowns = box.Child("Crowns").Top(210, 498).Hidden();
  card.m_objFXStar = &stars.GetNode();
  card.m_objFXCrown = &crowns.GetNode();
  card.m_vfxStar = AwardRow(stars, "UI/star");
  card.m_vfxCrown = AwardRow(crowns, "UI/crown");

  card.m_txtScore = &kit::Label(box.Child("Score").Top(96, 714), "", style::kDisplay.Size(84));
  // The pills are 420 wide with centres at -220 and 220, so their inner edges lie at -10 and 10
  // and leave a gap of 20.
  card.m_txtPerfect = &HitCount(box.Child("Perfect").CenterX(420, -220).Bottom(80), style::kAmber);
  card.m_txtGreat = &HitCount(box.Child("Great").CenterX(420, 220).Bottom(80), style::kCyan);
  return card;
}

void ResultLayout::Actions(Box row, KX_ResultController& screen) {
  // Both buttons have the same place, size and handler. SetupButtonNext shows one of them, and the
  // handler decides afresh whether an ad is needed.
  const auto next = [&](const char* name, kit::Tone tone, std::string_view icon) {
    const Box button = row.Child(name).CenterX(580);
    kit::Pulse(button, 1.03f);
    return &kit::Button(button, tone, "Next song", icon)
                .OnClick(screen, &KX_ResultController::OnButtonNextSong)
                .GetNode();
  };
  // In the 1000 wide column this ends at 30 + 148 = 178, and the middle button begins at (1000 -
  // 580) / 2 = 210. Replay mirrors it on the right.
  screen.m_btnHome = &kit::RoundButton(row.Child("Home").Left(kActionHeight, 30), "home")
                          .OnClick(screen, &KX_ResultController::OnButtonHome)
                          .GetNode();
  screen.m_btnNext = next("NextFree", kit::Tone::Go, "play_arrow");
  screen.m_btnNextAds = next("NextByAd", kit::Tone::Ad, "video_library");
  screen.m_btnReplay = &kit::RoundButton(row.Child("Replay").Right(kActionHeight, 30), "replay")
                            .OnClick(screen, &KX_ResultController::OnButtonReplay)
                            .GetNode();
}

void ResultLayout::Suggestions(Box box, KX_ResultController& screen) {
  constexpr float kHeadHeight = 60;
  const Box head = box.Child("Head").Top(kHeadHeight);
  kit::Label(head.Child("Title").Left(220, 10), "Play next", style::kRowTitle.Size(40).Left().Tint(style::kQuietText));
  // Starts at 236, just clear of the title, which ends at 10 + 220 = 230.
  screen.m_nextSongItem = &SongLayout::Line(head.Child("NextSong").SpanX(236, 0));
  screen.m_songList = &SongLayout::List(box.Child("Songs").SpanY(kHeadHeight + 12, 0));
}

}  // namespace sonarra
