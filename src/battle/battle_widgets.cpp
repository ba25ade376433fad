/*
 * Builds small pieces shared by the battle's screens: a dimming backdrop, a round "VS" disc,
 * animated emoji and the filling of a portrait. EmojiAnimation registers a skin and a clip under
 * the same number, and PlayEmoji later picks both by that number, so it needs a number from the
 * range that the set was built with.
 */
#include "battle/battle_widgets.h"

#include <string>

#include "core/profile/profile_manager.h"

namespace sonarra {
namespace {

using Property = engine::AnimationCurve::Property;

// Neighbours in the set move differently: one hops, one wags, one throbs.
engine::AnimationCurve EmojiMotion(engine::Node& face, int number) {
  // The remainder picks the motion: 3 hops, 4 wags and 5 throbs. Each motion ends on the value it
  // starts with, so the loop has no jump.
  switch (number % 3) {
    case 0:
      return {face, Property::Y, {{0, 0}, {0.3f, 10, tween::Ease::OutQuad}, {0.6f, 0, tween::Ease::InQuad}}};
    case 1:
      return {face, Property::Rotation, {{0, -10}, {0.4f, 10}, {0.8f, -10}}};
    default:
      return {face, Property::Scale, {{0, 1}, {0.35f, 1.12f}, {0.7f, 1}}};
  }
}

}  // namespace

ui::Box BattleBackdrop(ui::Box root) {
  const ui::Box backdrop = root.Fill().Child("Backdrop");
  kit::Panel(backdrop, style::kDim, 0);
  return backdrop;
}

// The text takes 40% of the box's height as it stands at this call, 48 for a height of 120, so the
// box must have its size beforehand.
ui::Box VersusDisc(ui::Box box) {
  kit::Pill(box, style::kGround.to);
  kit::Edge(box, style::kCardEdge, engine::Shape::kRound);
  kit::Label(box.Child("Text"), "VS", style::kRowTitle.Size(box->Size().y * 0.4f));
  return box;
}

engine::Animator& EmojiAnimation(ui::Box box, int first, int last) {
  ui::Image& face = kit::Picture(box.Child("Face"));
  engine::Node& node = face.GetNode();
  auto& animator = box.Add<engine::Animator>();
  for (int number = first; number <= last; ++number) {
    const std::string name = std::to_string(number);
    animator.AddSkin(name, {{face, engine::Sprite::Load("Emoji/emoji_" + name)}});
    // The resting pose comes first, to undo whatever the last emoji's motion left.
    animator.AddClip(name, {true,
                            {{node, Property::Y, {{0, 0}}},
                             {node, Property::Rotation, {{0, 0}}},
                             {node, Property::Scale, {{0, 1}}},
                             EmojiMotion(node, number)}});
  }
  return animator;
}

void PlayEmoji(engine::Animator& set, int number) {
  set.SetSkin(std::to_string(number));
  set.Play(std::to_string(number));
}

void ShowPortrait(ui::Image& avatar, ui::Image& frame, int avatarID, int frameID) {
  avatar.SetSprite(ProfileManager::GetUserAvatar(avatarID));
  frame.SetSprite(ProfileManager::GetUserFrame(frameID));
}

}  // namespace sonarra
