/*
 * Builds the holiday widgets in code and hands back their components with references and timings
 * filled in. Machine assembles the claw machine from three animators, for the pile, the claw and
 * the lever, whose clip and skin names are put together from the same constants that ClawMachine
 * plays them by. The clips have to fit inside the two durations set here, since timers and not the
 * animators move the show on. CandyCounter, Ball and RewardItem each stand alone.
 */
#include "home/holiday/holiday_layout.h"

#include "core/widgets/kit.h"
#include "engine/tween/animator.h"

namespace sonarra {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Node;
using engine::Vec2;
using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

constexpr Vec2 kEggSize{132, 164};
// The last egg settles at 0.1 + 0.04 * 4 + 4 * 0.25 = 1.26 s, just before the claw starts.
constexpr float kShuffleSeconds = 1.3f;
// The arms close at 3.1 s and the prize is full size at 3.15 s, so the reward comes after both.
constexpr float kHookSeconds = 3.3f;

// Places are measured from the middle of the machine's window.
struct PiledEgg {
  Vec2 place;
  float tilt;
};
constexpr PiledEgg kPile[] = {
    {{-50, -130}, 24},   {{66, -112}, -12}, {{180, -126}, 14},  {{292, -116}, -22},
    {{-100, -196}, -16}, {{8, -200}, 10},   {{124, -192}, -28}, {{240, -198}, 20},
    {{-84, -282}, 34},   {{44, -280}, -8},  {{168, -286}, 62},  {{290, -276}, -14},
};
constexpr float kChuteX = -262;
constexpr float kClawRestY = 190;
// With the held egg 124 lower still, this reaches -134, about level with the top eggs at -112 to
// -130.
constexpr float kClawLowY = -10;
constexpr float kHeldEggY = -124;
// Where the claw comes down, for each of its clips.
constexpr std::array<float, ClawMachine::HOOK_STATES.size()> kClawAims{66, 240, -40};

// Wraps round, so a caller can pass a running number: 7 with 5 colours gives index 2, egg_r.
engine::Sprite EggSprite(std::size_t color) {
  const auto& colors = ClawMachine::HOOK_COLORS;
  return engine::Sprite::Load(std::string("Holiday/egg_") + colors[color % colors.size()]);
}

ui::Image& Egg(Box parent, std::string name, Vec2 place) {
  return kit::Picture(parent.Child(std::move(name)).CenterX(kEggSize.x, place.x).CenterY(kEggSize.y, place.y));
}

// Each egg hops twice, a little after its neighbour.
void AddTumble(AnimationClip& clip, Node& egg, std::size_t index) {
  constexpr float kHop = 0.25f;
  // Egg 6, for example, starts at 0.14 s, rises 180 from -192 to -12, lands at 0.64 s, rises 90 to
  // -102 and lies still at 1.14 s.
  const float start = 0.1f + 0.04f * (index % 5);
  const float rest = kPile[index].place.y;
  const float height = 90 + 45.0f * (index % 4);
  const float tilt = kPile[index].tilt;
  clip.curves.push_back({egg,
                         Property::Y,
                         {{start, rest},
                          {start + kHop, rest + height, Ease::OutQuad},
                          {start + 2 * kHop, rest, Ease::InQuad},
                          {start + 3 * kHop, rest + height / 2, Ease::OutQuad},
                          {start + 4 * kHop, rest, Ease::InQuad}}});
  // A full turn, so the egg ends looking as tilted as it began; odd and even eggs turn opposite
  // ways.
  clip.curves.push_back(
      {egg, Property::Rotation, {{start, tilt}, {start + 4 * kHop, tilt + (index % 2 ? 360 : -360)}}});
}

Animator& Pile(Box box) {
  AnimationClip shuffle;
  std::vector<ui::Image*> eggs;
  for (std::size_t i = 0; i < std::size(kPile); ++i) {
    eggs.push_back(&Egg(box, "Egg", kPile[i].place));
    AddTumble(shuffle, eggs.back()->GetNode(), i);
  }
  auto& animator = box.Add<Animator>();
  animator.AddClip(ClawMachine::SHUFFLE_ANIMATION_STATE, std::move(shuffle));
  // Each skin steps through the colours with a stride of its own.
  for (int skin = 1; skin <= ClawMachine::kShuffleSkins; ++skin) {
    std::vector<Animator::SkinPiece> pieces;
    // Skin 2 gives egg 5 the number 5 * 2 + 1 = 11, so colour 1, pink. Strides 1 to 4 keep
    // neighbours within a group of four different; a stride of 5 would give each group a single
    // colour.
    for (std::size_t i = 0; i < eggs.size(); ++i) pieces.push_back({eggs[i], EggSprite(i * skin + i / 4)});
    animator.AddSkin(ClawMachine::SHUFFLE_SKIN + std::to_string(skin), std::move(pieces));
  }
  return animator;
}

// What the claw's clips move. The prize is no part of the claw: it lies in the tray, outside the
// window that clips the rest.
struct ClawParts {
  Node& claw;
  Node& leftArm;
  Node& rightArm;
  Node& heldEgg;
  Node& prize;
};

// Across, down, grab, up, over to the chute, and let go.
AnimationClip Fetch(const ClawParts& parts, float aim) {
  const auto arm = [](Node& node, float open) {
    return engine::AnimationCurve{
        node,
        Property::Rotation,
        {{0.4f, 0}, {0.8f, open}, {1.1f, open}, {1.3f, 0}, {2.4f, 0}, {2.55f, open}, {2.9f, open}, {3.1f, 0}}};
  };
  // The held egg appears as the arms close and falls from 2.45 s. At 700 below a claw hanging at
  // 190 it is at -510, past the window's lower edge at -350, and at that moment, 2.85 s, the prize
  // starts to grow.
  return {false,
          {{parts.claw, Property::X, {{0, 0}, {0.5f, aim}, {1.9f, aim}, {2.4f, kChuteX}}},
           {parts.claw, Property::Y, {{0.5f, kClawRestY}, {1.1f, kClawLowY}, {1.35f, kClawLowY}, {1.9f, kClawRestY}}},
           arm(parts.leftArm, -32),
           arm(parts.rightArm, 32),
           {parts.heldEgg, Property::Alpha, {{1.1f, 0}, {1.25f, 1}}},
           {parts.heldEgg, Property::Y, {{2.45f, kHeldEggY}, {2.85f, -700, Ease::InQuad}}},
           {parts.prize, Property::Scale, {{2.85f, 0}, {3.15f, 1, Ease::OutBack}}}}};
}

// side is -1 for the left arm and 1 for the right. The pivot sits near the upper inner corner, at
// 0.88 or 0.12 of the width, so the arm swings from the claw's head. The mirroring is on the child
// picture, which leaves the turning node unscaled.
Node& Arm(Box claw, float side) {
  const Box arm = claw.Child("Arm").CenterX(90, side * 56).CenterY(190, -96).Pivot(0.5f - side * 0.38f, 0.95f);
  kit::Picture(arm.Child("Picture"), "Holiday/claw_arm").GetNode().SetScale({side, 1});
  return arm;
}

Animator& Claw(Box window, ui::Image& prize) {
  const Box claw = window.Child("Claw").CenterX(120).CenterY(110, kClawRestY);
  kit::Panel(claw.Child("Cable").CenterX(10).CenterY(500, 280), style::kQuietText, 0);
  ui::Image& held = Egg(claw, "HeldEgg", {0, kHeldEggY});
  const ClawParts parts{claw, Arm(claw, -1), Arm(claw, 1), held.GetNode(), prize.GetNode()};
  kit::Picture(claw.Child("Head"), "Holiday/claw_head");

  auto& animator = claw.Add<Animator>();
  for (std::size_t i = 0; i < kClawAims.size(); ++i) {
    animator.AddClip(std::string(ClawMachine::HOOK_ANIMATION_STATE) + ClawMachine::HOOK_STATES[i],
                     Fetch(parts, kClawAims[i]));
  }
  // One skin colours the held egg and the prize together, so the egg that falls is the one that
  // arrives.
  for (std::size_t i = 0; i < ClawMachine::HOOK_COLORS.size(); ++i) {
    animator.AddSkin(std::string(ClawMachine::HOOK_SKIN) + ClawMachine::HOOK_COLORS[i],
                     {{held, EggSprite(i)}, {prize, EggSprite(i)}});
  }
  return animator;
}

Animator& Lever(Box box) {
  const Box stick = box.Child("Stick").CenterX(96).Bottom(170, 20).Pivot(0.5f, 0);
  kit::Picture(stick, "Holiday/lever");
  kit::Pill(box.Child("Socket").Bottom(44), style::kGold);
  auto& animator = box.Add<Animator>();
  // Ends at the 14 degrees it starts from, so holding it at the start again shows no jump.
  animator.AddClip(
      ClawMachine::GET_ANIMATION_STATE,
      {false,
       {{stick.GetNode(), Property::Rotation, {{0, 14}, {0.2f, -42, Ease::OutQuad}, {0.8f, 14, Ease::OutBack}}}}});
  return animator;
}

}  // namespace

ClawMachine& HolidayLayout::Machine(Box slot) {
  const Box box = slot.Child("ClawMachine").Center(kMachineSize.x, kMachineSize.y);
  kit::Glow(box.Child("Glow").Center(1500, 1500), style::kPink.WithAlpha(0.25f));
  kit::Picture(box.Child("Cabinet"), "Holiday/cabinet");
  kit::Label(box.Child("Sign").SpanX(130, 130).Top(110, 85), "LUCKY CLAW", style::kDisplay.Size(76))
      .SetPaint(style::kGold);
  ui::Image& prize = Egg(box.Child("Tray").Left(200, 68).Bottom(200, 72), "Prize", {0, 0});

  const Box window = box.Child("Window").SpanX(70, 70).Top(700, 220).Clip();
  auto& machine = box.Add<ClawMachine>();
  machine.shuffleAnim = &Pile(window.Child("Pile"));
  machine.hookAnim = &Claw(window, prize);
  kit::Picture(window.Child("Glass"), "Holiday/glass");
  machine.getAnim = &Lever(box.Child("Lever").Right(170, 90).Bottom(190, 80));
  machine.shuffleDuration = kShuffleSeconds;
  machine.hookDuration = kHookSeconds;
  return machine;
}

UICandyCollection& HolidayLayout::CandyCounter(Box screen) {
  constexpr float kBoardWidth = 280;
  // It must not wake before it has its references.
  const Box root = screen.Child("CandyCollection").Hidden();
  auto& counter = root.Add<UICandyCollection>();

  const Box board = root.Child("Board").Left(kBoardWidth, style::kMargin).Top(112, style::kMargin).Hidden();
  kit::Pill(board, style::kCard);
  kit::Edge(board, style::kAd, engine::Shape::kRound, 4);
  counter.m_board = &board.GetNode();
  counter.m_target = &kit::Picture(board.Child("Target").Left(104, 16).CenterY(104), "Holiday/candy").GetNode();
  counter.m_txtCandy = &kit::Label(board.Child("Count").SpanX(124, 28), "", style::kRowTitle.Size(52));
  counter.m_boardTween = {0, style::kMotion, Ease::OutCubic};
  // The board's width and its margin to the edge, with a second margin to spare.
  counter.m_boardStartAnchorPosOffset = {kBoardWidth + 2 * style::kMargin, 0};
  counter.m_delayHideBoardTime = 1;
  counter.m_targetScaleUpTween = {1.35f, 0.1f};
  counter.m_targetScaleDownTween = {1, style::kQuick};

  const Box candy = root.Child("Candy").Center(180, 180).Hidden();
  kit::Glow(candy.Child("Glow").Fill(-70), style::kPink.WithAlpha(0.6f));
  kit::Picture(candy.Child("Picture"), "Holiday/candy");
  counter.m_candy = &candy.GetNode();
  counter.m_candyScaleTween = {1, style::kMotion, Ease::OutBack};
  counter.m_candyStartPosOffset = {0, 1.5f};
  counter.m_idleDuration = 0.2f;
  counter.m_candyMoveTween = {0, 0.45f, Ease::InCubic};
  // Lasts as long as the move, and 0.55 of 180 is 99, close to the target's 104.
  counter.m_candyScaleEndTween = {0.55f, 0.45f, Ease::InQuad};
  root->SetActive(true);
  return counter;
}

UIXMasBallReward& HolidayLayout::Ball(Box bin) {
  const Box ball = bin.Child("Ball").Center(kEggSize.x, kEggSize.y);
  auto& body = ball.Add<engine::RigidBody>();
  body.gravity = 2400;
  return ball.Add<UIXMasBallReward>(kit::Picture(ball), body);
}

UIXMasRewardItem& HolidayLayout::RewardItem(Box box) {
  constexpr float kNameHeight = 84;
  const Box stand = kit::Card(box, kit::CardKind::Gold).Child("Stand").SpanX(28, 28).SpanY(28, kNameHeight);
  // Spreads 28 past the stand, which is the stand's own inset from the card's sides and top.
  kit::Glow(stand.Child("Glow").Fill(-28), style::kAmber.WithAlpha(0.35f));
  ui::Image& icon = kit::Picture(stand.Child("Icon"));
  kit::PopIn(icon);
  ui::Text& name = kit::Label(box.Child("Name").SpanX(20, 20).Bottom(kNameHeight, 4), "", style::kRowTitle.Size(36));
  return box.Add<UIXMasRewardItem>(icon, name);
}

}  // namespace sonarra
