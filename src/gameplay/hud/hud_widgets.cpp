/*
 * Builds and drives the small display parts of a run: the star bar, a number readout, scaling by
 * screen shape, and the award of a star. Build fills two lists in step, the empty pictures and the
 * won nodes, and ShowStar swaps one for the other by index. The award routines pick the parts for
 * the star, and both pass through Land, which changes the mark's picture and starts the landing
 * effect.
 */
#include "gameplay/hud/hud_widgets.h"

#include "core/widgets/kit.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace sonarra {

using engine::Seconds;
using ui::Box;

UIMainGameSliderStar& UIMainGameSliderStar::Build(Box box, int marks) {
  constexpr float kMarkSize = 88;
  auto& bar = box.Add<UIMainGameSliderStar>();
  const Box track = box.Child("Track").CenterY(20);
  kit::Pill(track, style::kWell.WithAlpha(0.7f));
  bar.m_uiSongProcess = &track.Add<ui::Slider>(&kit::Pill(track.Child("Fill"), style::kGold));
  // Only for show: a finger that lands here must reach the tile behind.
  box->SetTakesTouches(false);
  for (int i = 0; i < marks; ++i) {
    // The marks split the track evenly and the last stands at its right end: with three marks the
    // shares are 1/3, 2/3 and 1.
    const float share = (i + 1.0f) / marks;
    // Both ends of the span are the same share, so the width comes only from the half sizes: 44
    // units to each side make the 88 of the mark.
    const Box mark = box.Child("Mark").ShareX(share, share, -kMarkSize / 2, -kMarkSize / 2).CenterY(kMarkSize, 4);
    bar.m_imgStarNormal.push_back(&kit::Picture(mark, i < 3 ? "UI/star_empty" : "UI/crown_empty"));
    const Box won = mark.Child("Won").Hidden();
    kit::Picture(won, i < 3 ? "UI/star" : "UI/crown");
    kit::PopIn(won);
    bar.m_objFXStar.push_back(&won.GetNode());
  }
  return bar;
}

void UIMainGameSliderStar::SetSliderProgress(float progress) { m_uiSongProcess->SetValue(progress); }

void UIMainGameSliderStar::ShowStar(int currentStar) {
  if (currentStar < 1 || currentStar > std::ssize(m_imgStarNormal)) return;
  m_objFXStar[currentStar - 1]->SetActive(true);
  // Turns off the picture alone, not its node: the won picture is a child of that node and would
  // vanish with it.
  m_imgStarNormal[currentStar - 1]->SetEnabled(false);
}

void ScoreToImage::DisplayScore(int score) { m_digits.SetText(m_prefix + std::to_string(std::max(score, 0))); }

void ScaleWithScreen::OnEnable() {
  if (checkWhenEnable) DoScale();
}

void ScaleWithScreen::DoScale() {
  // Only the shape counts, not the resolution. A screen twice as wide as the reference at the same
  // height gives fit (2, 1), so wide is 2 and tall is 0.5.
  const engine::Vec2 fit = engine::Screen::Size() / engine::kReferenceSize;
  const float wide = fit.x / fit.y;
  const float tall = fit.y / fit.x;
  // The factor is kept uncapped, so it can differ from the scale: in MatchHeightMax1 a tall of 1.5
  // scales the node by 1 but stores 1.5.
  const auto apply = [this](float x, float y, float factor) {
    GetNode().SetScale({x, y});
    scaleFactor = factor;
  };
  // clang-format off
  switch (scaleMode) {
    case ScaleMode::MatchWidth: return apply(wide, wide, wide);
    case ScaleMode::MatchHeight: return apply(tall, tall, tall);
    case ScaleMode::KeepWidth: return apply(1, tall, tall);
    case ScaleMode::KeepHeight: return apply(wide, 1, wide);
    case ScaleMode::MatchWidthAndPortrait: return apply(std::min(wide, 1.0f), std::min(wide, 1.0f), wide);
    case ScaleMode::MatchWidthAndKeepHeight: return apply(wide, std::min(wide, 1.0f), wide);
    case ScaleMode::MatchHeightMax1: return apply(std::min(tall, 1.0f), std::min(tall, 1.0f), tall);
    default: return apply(1, 1, scaleFactor);
  }
  // clang-format on
}

void UIMainGameSongPercent::UpdatePercent(float percent) { m_sliSongPercent.SetValue(percent); }

void UIMainGameSongPercent::Land(const AwardParts& parts, ui::Image& targetStar) {
  targetStar.SetSprite(parts.sprCompleted);
  parts.vfxCompleted->SetWorldPosition(targetStar.GetNode().WorldPosition());
  parts.vfxCompleted->SetActive(true);
}

engine::Routine UIMainGameSongPercent::IEAnimationTakeStar(int currentStar, ui::Image* targetStar,
                                                           std::function<void()> onCompletedAnim) {
  const AwardParts& parts = PartsFor(currentStar);
  // An earlier flight left this node at its mark, so it goes back to its parent's origin first.
  parts.tranVfx->SetLocalPosition({0, 0});
  parts.objAppear->SetActive(true);
  co_await Seconds(m_timeAnimationStarAppear);
  tween::MoveWorld(*parts.tranVfx, targetStar->GetNode().WorldPosition(), m_timeAnimationStarMove);
  // The target must outlive the waits. With these constants the star lands at 2 seconds, the
  // callback runs at 2.5 and the effect goes off at 3.
  co_await Seconds(m_timeAnimationStarMove);
  Land(parts, *targetStar);
  parts.objAppear->SetActive(false);
  co_await Seconds(0.5);
  if (onCompletedAnim) onCompletedAnim();
  co_await Seconds(0.5);
  parts.vfxCompleted->SetActive(false);
}

engine::Routine UIMainGameSongPercent::IEAnimationTakeStarNew(int currentStar, ui::Image* targetStar,
                                                              std::function<void()> onCompletedAnim) {
  Land(PartsFor(currentStar), *targetStar);
  co_await Seconds(1);
  // Here the effect is off before the callback runs, the reverse of IEAnimationTakeStar.
  PartsFor(currentStar).vfxCompleted->SetActive(false);
  if (onCompletedAnim) onCompletedAnim();
}

}  // namespace sonarra
