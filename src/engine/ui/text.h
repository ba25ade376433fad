#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/graphic.h"

namespace ui {

using Weight = engine::FontWeight;
enum class Align { Start, Center, End };  // left to right, or top to bottom

struct TextStyle {
  float size = 36;
  Weight weight = Weight::Bold;
  engine::Color color = engine::kWhite;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool wrap = false;
  // Text that is too long for its rectangle shrinks as far as this share of its size, then ends in an ellipsis.
  float minShrink = 0.75f;
  // Lets it run past the rectangle instead.
  bool overflow = false;

  constexpr TextStyle Size(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Weighted(Weight value) const { return With(&TextStyle::weight, value); }
  constexpr TextStyle Tint(engine::Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
  constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  constexpr TextStyle Shrink(float share) const { return With(&TextStyle::minShrink, share); }
  constexpr TextStyle Overflowing() const { return With(&TextStyle::overflow, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

// A label. Sizes are canvas units: in the world, put it on a node scaled by 0.01.
class Text : public engine::Graphic {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {});

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return m_style; }
  void SetStyle(const TextStyle& style);
  // Runs over the height of each line's capitals, and is multiplied by the colour.
  void SetPaint(engine::Gradient paint) { m_paint = paint; }
  void SetOutline(engine::Color color, float width);
  engine::Color OutlineColor() const { return m_outlineColor; }
  void SetOutlineColor(engine::Color color) { m_outlineColor = color; }
  float OutlineWidth() const { return m_outlineWidth; }

  // At full size: unwrapped for the width, and wrapped to the node's width for the height.
  float PreferredWidth();
  float PreferredHeight();
  // Makes the node follow the text, as a Row or a Column needs.
  Text& FitWidth(float maxWidth = 1e6f);
  Text& FitHeight();

  // What is drawn: the size after shrinking, and whether an ellipsis took the end.
  float ShownSize();
  bool IsCut();

  void Draw(engine::Painter& painter, const engine::Rect& rect) override;

 protected:
  void OnLayout() override;

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  // like all lengths here that are not the node's, a share of the font size
  };
  struct Letter {
    engine::Glyph glyph;
    engine::Vec2 pen;  // from the rectangle's top left, in the node's units
  };

  float Measure(std::u32string_view characters) const;
  void BreakLines(float maxWidth);
  float BlockHeight() const;
  float WidestLine() const;
  void Arrange(engine::Vec2 area);
  void PlaceLine(std::u32string_view characters, float baseline, float areaWidth);
  void DrawLetters(engine::Painter& painter, const engine::Rect& rect, float outline, const engine::Gradient& paint);

  std::string m_text;
  std::u32string m_characters;
  TextStyle m_style;
  engine::Gradient m_paint;
  engine::Color m_outlineColor = engine::kBlack;
  float m_outlineWidth = 0;
  std::optional<float> m_fitWidth;
  bool m_fitHeight = false;

  std::vector<Line> m_lines;
  std::vector<Letter> m_letters;
  std::optional<engine::Vec2> m_arrangedFor;
  std::optional<float> m_preferredWidth;
  std::optional<engine::Vec2> m_preferredHeight;  // the width it was measured for, and the height
  float m_shownSize = 0;
  bool m_isCut = false;
};

}  // namespace ui
