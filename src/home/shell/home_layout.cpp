/*
 * Builds the home scene's node tree and wires it: the helpers add components to boxes, make the
 * widgets beneath them and store their addresses in those components' fields. Build makes the
 * controller first, then the song panel, the user strip's contents and the navigation, whose tab
 * panels slide over the other two. The tab list and the button sizes are set by a callback that
 * runs at start, not while building. FitPanel is called later, by UIHomeTabController, for a panel
 * it has just spawned.
 */
#include "home/shell/home_layout.h"

#include "ads/manager/ui_banner_auto_resize.h"
#include "core/config/game_config.h"
#include "core/debug/debug_layout.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/widgets/kit.h"
#include "core/widgets/layout_helpers.h"
#include "core/widgets/text_widgets.h"
#include "engine/tween/animator.h"
#include "engine/ui/layout.h"
#include "home/shell/home_widgets.h"
#include "home/shell/ui_home_navigation_bar.h"
#include "home/shell/ui_menu_home_controller.h"
#include "home/shell/ui_popup_home.h"
#include "home/shell/ui_user_information.h"
#include "home/songs/song_layout.h"

namespace sonarra {

using engine::Sprite;
using ui::Box;

namespace {

constexpr float kStripHeight = 200;
constexpr float kCardHeight = 336;
constexpr float kBarHeight = UIHomeNavigationBar::NAV_BUTTON_HEIGHT;

// The home controller starts by hiding the navigation board. This starts after it, and brings the board back.
class NavigationOpener : public engine::Component {
 public:
  explicit NavigationOpener(std::function<void()> open) : m_open(std::move(open)) {}

 protected:
  void Start() override { m_open(); }

 private:
  std::function<void()> m_open;
};

void Cat(Box box) {
  // The pivot sits near the bottom edge, so the cat sways about its base.
  ui::Image& face = kit::Picture(box.Pivot(0.5f, 0.1f));
  auto& animator = box.Add<engine::Animator>();
  animator.AddSkin("", {{face, Sprite::Load("UI/cat")}});
  // The last key repeats the first angle, -8, so the loop closes without a jump; one sway there
  // and back takes 1.6.
  animator.AddClip(
      "Sway", {true, {{box.GetNode(), engine::AnimationCurve::Property::Rotation, {{0, -8}, {0.8f, 8}, {1.6f, -8}}}}});
  animator.SetDefaultClip("Sway");
  box.Add<UICatAnimation>();
}

}  // namespace

void HomeLayout::Build(engine::Node& scene) {
  auto& home = scene.AddChild("Home").Add<UIMenuHomeController>();
  const Box board = UIBannerAutoResize::Board(kit::Stage(scene));
  const Box strip = board.Child("UserStrip").Top(kStripHeight).SpanX(style::kMargin, style::kMargin);
  HomePanel(board.Child("HomePanel").SpanY(kStripHeight, kBarHeight));
  const Box tools = board.Child("HomeButtons").SpanY(kStripHeight, kBarHeight);
  // OnSelectTab shows this group on the Home tab and hides it on the others.
  home.m_btnHomeGroup = &tools.GetNode();
  UserStrip(strip, tools);
  Navigation(board, home);
  UIPopUpManager::AddTo(scene);
}

void HomeLayout::Player(Box box, UIUserInformation& user) {
  const Box avatar = box.Child("Profile").Left(148).CenterY(148);
  const kit::PortraitParts portrait = kit::Portrait(avatar);
  user.m_imgAvatar = portrait.avatar;
  user.m_imgFrame = portrait.frame;
  const Box dot = avatar.Child("NewItem").Right(36, 2).Top(36, 2);
  kit::Badge(dot);
  user.m_avatarNoti = &dot.GetNode();
  avatar.Add<ui::Button>()
      .OnClick(avatar.Add<ButtonAnimation>(), &ButtonAnimation::OnClick)
      .OnClick(user, &UIUserInformation::OnButtonAvatar);
  box.Add<UIHomeTweenTarget>(&avatar.GetNode());

  const Box lines = box.Child("Lines").SpanX(168, 0);
  user.m_txtName = &kit::Label(lines.Child("Name").CenterY(54, 28), "", style::kRowTitle.Size(42).Left());
  const Box level = lines.Child("Level").CenterY(40, -28);
  level.Add<ui::Row>(ui::StackStyle{.spacing = 10});
  const ui::TextStyle small = style::kCaption.Size(30).Tint(style::kQuietText);
  // The texts start at width 0 and take the width of what they say, so the row makes room as the
  // numbers grow.
  kit::Label(level.Child("Lv").Width(0), "Lv", small).FitWidth();
  user.m_txtLevel = &kit::Label(level.Child("Number").Width(0), "", small).FitWidth();
  user.m_imgLevelProgress = &kit::ProgressBar(level.Child("Progress").Center(136, 18));
  user.m_txtLevelProgress =
      &kit::Label(level.Child("Stars").Width(0), "", small.Size(28).Tint(style::kCyan)).FitWidth();
}

// The debug button goes into the tools box although its handler is on the strip, so it disappears
// with the tools when another tab is selected.
void HomeLayout::UserStrip(Box strip, Box tools) {
  auto& user = strip.Add<UIUserInformation>();
  // The counters are placed from the right edge: coins take 0 to 202, crowns 212 to 364 and stars
  // 374 to 534. The inset of 546 therefore leaves 12 between the player's part and the stars.
  Player(strip.Child("Player").SpanX(0, 546), user);
  user.m_txtStar = &kit::Counter(strip.Child("Stars").Right(160, 374).CenterY(80), "UI/star");
  user.m_textCup = &kit::Counter(strip.Child("Crowns").Right(152, 212).CenterY(80), "UI/crown");
  user.m_txtCoin = &kit::Counter(strip.Child("Coins").Right(202).CenterY(80), "UI/coin");
  user.m_prefabGMTool = DebugLayout::EditorTemplate();
  user.m_btnGMTool = &kit::RoundButton(tools.Child("Debug").Left(96, 16).Bottom(96, 24), "bug_report", kit::Tone::Gold)
                          .OnClick(user, &UIUserInformation::OnButtonGMTool)
                          .GetNode();
}

UISongInfo& HomeLayout::FeaturedCard(Box card) {
  constexpr float kPadding = 34;
  // The cover is a square of 336 - 2 * 34 = 268, and the text beside it starts at 268 + 68 + 4 =
  // 340.
  constexpr float kCover = kCardHeight - 2 * kPadding;
  constexpr ui::TextStyle kName = style::kScreenTitle.Size(58).Left();
  auto& info = kit::Card(card, kit::CardKind::Featured).Add<UISongInfo>();
  info._songImg = &kit::Picture(card.Child("Cover").Left(kCover, kPadding).CenterY(kCover));
  const Box lines = card.Child("Lines").SpanX(kCover + 2 * kPadding + 4, kPadding).SpanY(kPadding, kPadding - 4);
  info._hitOfTheWeek = &kit::Label(lines.Child("Badge").Top(40).Hidden(), "HIT OF THE WEEK",
                                   style::kCaption.Left().Tint(style::kGold.from))
                            .GetNode();
  const Box title = lines.Child("Title").Top(76, 38);
  info._nameStill = &kit::Label(title.Child("Name"), "", kName);
  info._nameSong = &TextSlide::Build(title.Child("Marquee"), kName);
  info._nameAuthor = &kit::Label(lines.Child("Author").Top(46, 114), "",
                                 style::kQuiet.Size(34).Left().Tint(style::kText.WithAlpha(0.8f)));
  // Both buttons take the same bottom right corner and start hidden; showing the two together
  // would stack them.
  const auto action = [&](const char* name) {
    return lines.Child(name).Right(244).Bottom(style::kSmallButtonHeight).Hidden();
  };
  info._btnPlay = &kit::Button(action("PlayFeatured"), kit::Tone::Go, "Play", "play_arrow")
                       .OnClick(info, &UISongInfo::OnBtnPlaySong)
                       .GetNode();
  info._btnPlayAds = &kit::Button(action("UnlockFeatured"), kit::Tone::Ad, "Free", "video_library")
                          .OnClick(info, &UISongInfo::OnBtnPlaySongAds)
                          .GetNode();
  Cat(lines.Child("Cat").Left(84).Bottom(84, 4));
  return info;
}

void HomeLayout::HomePanel(Box panel) {
  // The drop cancels out: kDrop + (336 + 32 - kDrop) puts the list 368 below the panel's top, 32
  // under the card, whatever kDrop is.
  constexpr float kDrop = UIPopupHome::kListTopWithoutCard;
  UISongInfo& card = FeaturedCard(panel.Child("Featured").Top(kCardHeight).SpanX(style::kMargin, style::kMargin));
  // The list hangs from a line this far down, so that its offset without the card brings it to the panel's top.
  const Box list = panel.Child("ListArea").SpanY(kDrop, 0).Child("SongList").SpanY(kCardHeight + 32 - kDrop, 0);
  SongLayout::HomeList(list);
  panel.Add<UIPopupHome>(card, list.GetNode());
}

void HomeLayout::BarItem(Box box, UIHomeNavigationBar& bar) {
  auto& item = box.Add<UIHomeNavigationBarItem>();
  box.Add<ui::Button>().OnClick(item, &UIHomeNavigationBarItem::OnClickTab);
  item.m_rectButton = &box.GetNode();
  // The resting offset of -8 lies on the parent, so that SetSelected can move the icon between 0
  // and 65 without knowing it.
  const Box icon = box.Child("IconRest").CenterY(0, -8).Child("Icon").Center(76, 76);
  item.m_objIcon = &icon.GetNode();
  item.imgTabIcon = &kit::Picture(icon);
  // The mask has no height at rest, which clips the caption away; SetSelected opens it to show the
  // name.
  const Box mask = box.Child("CaptionMask").CenterY(0, -40).Clip();
  item.m_txtMask = &mask.GetNode();
  item.txtTabName = &kit::Label(mask.Child("Caption").CenterY(56), "", style::kRowTitle.Size(38));
  bar.m_uiNavs.push_back(&item);
}

UIHomeNavigationBar& HomeLayout::Bar(Box box) {
  constexpr ui::StackStyle kRow{.spacing = UIHomeNavigationBar::SPACING};
  auto& bar = box.BlockTouches().Add<UIHomeNavigationBar>();
  bar.m_iconShop = kit::IconSprite("palette");
  bar.m_iconLeaderboard = kit::IconSprite("leaderboard");
  bar.m_iconHome = kit::IconSprite("home");
  bar.m_iconPK = kit::IconSprite("bolt");
  bar.m_iconSearch = kit::IconSprite("search");

  // Backs, highlight and tabs are made in this order so that the highlight lies between the backs
  // and the buttons.
  const Box backs = box.Child("Backs");
  backs.Add<ui::Row>(kRow);
  bar.m_longDetail = &box.Add<UIImageBlender>(box.Child("LongDetail").Top(24, -12).Add<ui::Image>());
  const Box highlight = box.Child("Highlight").Left(0).Bottom(kBarHeight);
  bar.m_selectedRect = &highlight.GetNode();
  // Its lower corners are cut off, so that it stands on the bar's edge.
  kit::Panel(highlight.Child("Cut").SpanY(-30, 0).Clip().Child("Face").SpanY(0, -style::kCardRadius), style::kFeatured);
  bar.m_shortDetail =
      &box.Add<UIImageBlender>(highlight.Child("ShortDetail").CenterX(200).Bottom(20, 8).Add<ui::Image>());

  const Box items = box.Child("Tabs");
  items.Add<ui::Row>(kRow);
  for (std::size_t i = 0; i < GameConfig::OnlineTabs.size(); ++i) {
    // Each pass adds one back and one button, so that the two lists match by index, as the bar's
    // Setup needs. They have no size until SetSelected gives them one.
    bar.m_rectIcons.push_back(&kit::Panel(backs.Child("Back").Center(0, 0), style::kWell, 0).GetNode());
    BarItem(items.Child("Tab").Center(0, 0), bar);
  }
  return bar;
}

void HomeLayout::Navigation(Box board, UIMenuHomeController& home) {
  const Box navigation = board.Child("Navigation");
  home.m_boardNavigation = &navigation.GetNode();
  home.m_tabController =
      &navigation.Add<UIHomeTabController>(navigation.Child("Panels").SpanY(0, kBarHeight).GetNode());
  home.m_navigationBar = &Bar(navigation.Child("TabBar").Bottom(kBarHeight));
  // The order matters: the tab controller's Setup makes the tab list that the bar reads, the bar's
  // Setup works out the sizes that QuickSelectTab uses, and the board is shown last, when all is
  // in place.
  board.Add<NavigationOpener>([&home] {
    home.m_tabController->Setup(true);
    home.m_navigationBar->Setup(home, home.m_tabController->AllTabInfos());
    home.m_navigationBar->QuickSelectTab(home.m_tabController->TabIndex(HomeTab::Home));
    home.m_boardNavigation->SetActive(true);
  });
}

void HomeLayout::FitPanel(Box panel, float width) {
  constexpr float kUpBehindNotchAndBanner = 400;
  panel.SpanY(0, 0).CenterX(width);
  // The ground reaches 400 above the panel, stays out of the panel's own layout, and goes first
  // among the children so that it lies behind the content.
  kit::Ground(panel.Child("Backdrop").SpanY(-kUpBehindNotchAndBanner, 0).IgnoreLayout())->SetAsFirstSibling();
}

}  // namespace sonarra
