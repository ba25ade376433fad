/*
 * Builds the splash scene and sets the game's start-up going, by adding the initializer on a node
 * of its own. The canvas gets the falling tiles first, then the title and the progress bar.
 * Progress hands the bar and its label to the initializer, which moves them as loading goes on.
 */
#include "core/boot/splash_layout.h"

#include "core/boot/game_initializer.h"
#include "core/widgets/kit.h"
#include "engine/tween/animator.h"

namespace sonarra {
namespace {

using engine::Color;
using ui::Box;

// Faint tiles that drift down the four columns behind the name.
void FallingTiles(Box box) {
  struct Tile {
    int column;
    float height;
    float seconds;
    float head;  // the share of its fall that it has behind it at first
    Color color;
  };
  constexpr Tile kTiles[] = {
      {0, 430, 9, 0.28f, style::kCyan}, {1, 430, 11, 0.76f, style::kViolet}, {2, 430, 10, 0.14f, style::kViolet},
      {3, 760, 12, 0.6f, style::kPink}, {0, 760, 9, 0.8f, style::kViolet},   {3, 430, 12, 0.18f, style::kCyan},
  };
  // Half the height plus 400 puts a tile wholly out of sight at either end, as the tallest is 760
  // and reaches 380 from its centre.
  const float reach = box->Size().y / 2 + 400;
  for (const Tile& tile : kTiles) {
    const Box node =
        box.Child("Tile").ShareX(tile.column / 4.0f, (tile.column + 1) / 4.0f, 14, 14).CenterY(tile.height);
    kit::Panel(node, {tile.color.WithAlpha(0), tile.color.WithAlpha(0.2f)}, 32);
    const float start = engine::Lerp(reach, -reach, tile.head);
    // The time left until the tile reaches the bottom. With 9 seconds and a head of 0.28 that is
    // 6.48, and the other 2.52 bring it from the top to where it began, at the same speed.
    const float wrap = tile.seconds * (1 - tile.head);
    constexpr auto kLinear = tween::Ease::Linear;
    auto& animator = node.Add<engine::Animator>();
    // Two keys share the time of the wrap, so the tile jumps from bottom to top out of sight. The
    // last key matches the first, so the loop has no seam.
    animator.AddClip("Fall",
                     {true,
                      {{node.GetNode(),
                        engine::AnimationCurve::Property::Y,
                        {{0, start}, {wrap, -reach, kLinear}, {wrap, reach}, {tile.seconds, start, kLinear}}}}});
    animator.SetDefaultClip("Fall");
  }
}

void Title(Box box) {
  const Box emblem = box.Child("Emblem").CenterX(420).Top(420);
  kit::Glow(emblem.Child("Glow").Fill(-300), style::kViolet.WithAlpha(0.55f));
  kit::Picture(emblem.Child("Logo"), "UI/logo");
  kit::Pulse(emblem, 1.03f, 2);

  kit::Label(box.Child("Name").Top(170, 480), "SONARRA", style::kDisplay.Size(148))
      .SetPaint({engine::kWhite, Color::Hex(0xC9BCFF)});
  kit::Label(box.Child("Motto").Top(60, 660), "Tap the tiles. Feel the song.", style::kQuiet.Size(40));
}

}  // namespace

void SplashLayout::Build(engine::Node& scene) {
  auto& initializer = scene.AddChild("GameInitializer").Add<Piano_GameInitializer>();
  const Box canvas = kit::Stage(scene);
  FallingTiles(canvas.Child("Tiles"));
  Title(canvas.Child("Title").CenterY(720, 170));
  Progress(canvas.Child("Progress").CenterX(680).Bottom(110, 240), initializer);
}

// Takes the base type, since that is where the two pointers are and where this struct is a friend.
void SplashLayout::Progress(Box box, ZB_GameInitializer& initializer) {
  initializer.m_loadingBar = &kit::ProgressBar(box.Child("Bar").Top(26));
  initializer.m_txtLoadingPercent = &kit::Label(box.Child("Percent").Bottom(56), "0%", style::kRowTitle.Size(40));
}

}  // namespace sonarra
