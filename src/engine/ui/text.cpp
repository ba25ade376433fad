/*
 * Breaks a string into lines, finds a size at which they fit the node, and draws their glyphs.
 * SetText decodes the string into characters, BreakLines measures them in shares of the font size,
 * Arrange shrinks and cuts, and PlaceLine fixes the pen positions that Draw uses. The preferred
 * sizes go through BreakLines too and overwrite m_lines, so those lines hold only until the next
 * call. What lasts is the placed letters and the cached sizes, which a new text or style discards.
 */
#include "engine/ui/text.h"

#include "engine/data/text.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace ui {

using engine::Fonts;
using engine::Glyph;
using engine::Rect;
using engine::Vec2;

namespace {

// Shares of the font size.
constexpr float kCapHeight = 0.73f;
constexpr float kLineHeight = 1.3f;

constexpr float kUnbounded = 1e9f;
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 2;
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstRightToLeft = 0x590;

// The part of the free room that goes before the content.
float Share(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

}  // namespace

Text::Text(std::string_view text, const TextStyle& style) {
  SetText(text);
  SetStyle(style);
}

void Text::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  m_characters.clear();
  for (std::size_t offset = 0; offset < m_text.size();) {
    const char32_t character = engine::text::DecodeNext(m_text, offset);
    // Drops control characters other than the line feed, so a carriage return before one leaves no
    // glyph.
    if (character >= U' ' || character == U'\n') m_characters.push_back(character);
  }
  m_arrangedFor = m_preferredHeight = std::nullopt;
  m_preferredWidth.reset();
}

void Text::SetStyle(const TextStyle& style) {
  m_style = style;
  SetColor(style.color);
  m_arrangedFor = m_preferredHeight = std::nullopt;
  m_preferredWidth.reset();
}

void Text::SetOutline(engine::Color color, float width) {
  m_outlineColor = color;
  m_outlineWidth = width;
}

Text& Text::FitWidth(float maxWidth) {
  m_fitWidth = maxWidth;
  // Resizes the node at once, whereas FitHeight waits for the next layout.
  OnLayout();
  return *this;
}

Text& Text::FitHeight() {
  m_fitHeight = true;
  return *this;
}

void Text::OnLayout() {
  // Width first, because the height of wrapped text depends on it.
  if (m_fitWidth) GetNode().Resize(0, std::min(PreferredWidth(), *m_fitWidth));
  if (m_fitHeight) GetNode().Resize(1, PreferredHeight());
}

float Text::PreferredWidth() {
  if (!m_preferredWidth) {
    BreakLines(kUnbounded);
    m_preferredWidth = WidestLine() * m_style.size;
  }
  return *m_preferredWidth;
}

float Text::PreferredHeight() {
  const float width = GetNode().Size().x;
  // Measured again when the node's width has changed since.
  if (!m_preferredHeight || m_preferredHeight->x != width) {
    // Lines are measured for a font size of 1, so a width of 360 at size 36 leaves room for 10.
    BreakLines(m_style.wrap ? width / m_style.size : kUnbounded);
    m_preferredHeight = {width, m_lines.size() * kLineHeight * m_style.size};
  }
  return m_preferredHeight->y;
}

float Text::ShownSize() {
  Arrange(GetNode().Size());
  return m_shownSize;
}

bool Text::IsCut() {
  Arrange(GetNode().Size());
  return m_isCut;
}

float Text::Measure(std::u32string_view characters) const {
  Fonts& fonts = Fonts::Get();
  float width = 0;
  Glyph last;
  for (const char32_t character : characters) {
    const Glyph glyph = fonts.Find(m_style.weight, character);
    width += fonts.Kerning(last, glyph) + glyph.advance;
    last = glyph;
  }
  return width;
}

// Fills m_lines with at least one line, even for an empty text. Breaks at the last space that
// fits, or inside a word that has none. With room for four characters of width 1, "ab cd"
// overflows at the d, goes back to "ab" and starts the next line at the c.
void Text::BreakLines(float maxWidth) {
  Fonts& fonts = Fonts::Get();
  m_lines.clear();
  // Runs once more when begin equals the size, which gives an empty text its line and a final line
  // feed an empty one after it.
  for (std::size_t begin = 0; begin <= m_characters.size();) {
    Line line{begin, begin, 0};
    std::optional<Line> upToSpace;
    Glyph last;
    for (; line.end < m_characters.size() && m_characters[line.end] != U'\n'; ++line.end) {
      // Saved before the space is added, so its width doesn't count when the line ends here.
      if (m_characters[line.end] == U' ') upToSpace = line;
      const Glyph glyph = fonts.Find(m_style.weight, m_characters[line.end]);
      const float width = line.width + fonts.Kerning(last, glyph) + glyph.advance;
      // The first character is accepted however narrow the room, as otherwise the loop would never
      // move on.
      if (width > maxWidth + kSlack && line.end > begin) {
        line = upToSpace.value_or(line);
        break;
      }
      line.width = width;
      last = glyph;
    }
    m_lines.push_back(line);
    // The space or line feed at a break is not drawn; a word that is broken loses nothing.
    const char32_t next = line.end < m_characters.size() ? m_characters[line.end] : U'\n';
    // The end of the text counts as a line feed, which takes begin past the size and ends the
    // loop.
    begin = line.end + (next == U'\n' || next == U' ' ? 1 : 0);
  }
}

// From the top of the first line's capitals to the last baseline, so two lines give 0.73 + 1.3 =
// 2.03. What hangs below the baseline isn't counted.
float Text::BlockHeight() const { return kCapHeight + (m_lines.size() - 1) * kLineHeight; }

float Text::WidestLine() const { return std::ranges::max(m_lines, {}, &Line::width).width; }

void Text::Arrange(Vec2 area) {
  // Draw and the queries call this freely; the work is done again only for another area or after a
  // reset.
  if (m_arrangedFor && engine::Length(*m_arrangedFor - area) < kSlack) return;
  m_arrangedFor = area;

  Vec2 room;
  // A single line never counts as too tall, so dropping lines always leaves one.
  const auto isTooTall = [&] { return m_lines.size() > 1 && BlockHeight() > room.y + kSlack; };
  for (m_shownSize = m_style.size;; m_shownSize -= kShrinkStep) {
    room = m_style.overflow ? Vec2(kUnbounded) : area / m_shownSize;
    // The room in shares of the size grows as the size falls, so the lines are broken anew for
    // each try.
    BreakLines(m_style.wrap ? area.x / m_shownSize : kUnbounded);
    const bool fits = WidestLine() <= room.x + kSlack && !isTooTall();
    // Stops before going under the limit: size 36 with a share of 0.75 allows 27, so 36, 34, 32,
    // 30 and 28 are tried. The step as lower bound keeps the size above zero.
    if (fits || m_shownSize - kShrinkStep < std::max(m_style.size * m_style.minShrink, kShrinkStep)) break;
  }
  // Asked before the lines are dropped, since afterwards the rest fits and nothing would tell that
  // the last line needs an ellipsis.
  const bool dropsLines = isTooTall();
  while (isTooTall()) m_lines.pop_back();

  m_isCut = false;
  m_letters.clear();
  // Heights run downwards from 0 at the top. One line of size 36 centred in a height of 100 has
  // capitals of 26.28, so its baseline is at -36.86 - 26.28 = -63.14.
  float baseline = -(area.y - BlockHeight() * m_shownSize) * Share(m_style.verticalAlign) - kCapHeight * m_shownSize;
  for (const Line& line : m_lines) {
    const auto characters = std::u32string_view(m_characters).substr(line.begin, line.end - line.begin);
    if (line.width > room.x + kSlack || (dropsLines && &line == &m_lines.back())) {
      std::u32string cut(1, kEllipsis);
      // Puts characters in front of the ellipsis while the whole still fits. The ellipsis stays
      // even when there is no room for any of them.
      for (std::size_t i = 0; i < characters.size() && Measure(cut + characters[i]) <= room.x; ++i) {
        cut.insert(i, 1, characters[i]);
      }
      PlaceLine(cut, baseline, area.x);
      m_isCut = true;
    } else {
      PlaceLine(characters, baseline, area.x);
    }
    baseline -= kLineHeight * m_shownSize;
  }
}

void Text::PlaceLine(std::u32string_view characters, float baseline, float areaWidth) {
  // Declared out here because the view may point into it until the letters are placed.
  std::u32string reordered;
  // Text is broken and cut in reading order, and only the finished line is put in drawing order.
  // Lines without such characters skip the work.
  if (std::ranges::any_of(characters, [](char32_t character) { return character >= kFirstRightToLeft; })) {
    characters = reordered = engine::text::VisualOrder(characters);
  }
  Fonts& fonts = Fonts::Get();
  float x = (areaWidth - Measure(characters) * m_shownSize) * Share(m_style.align);
  Glyph last;
  for (const char32_t character : characters) {
    const Glyph glyph = fonts.Find(m_style.weight, character);
    x += fonts.Kerning(last, glyph) * m_shownSize;
    m_letters.push_back({glyph, {x, baseline}});
    x += glyph.advance * m_shownSize;
    last = glyph;
  }
}

void Text::Draw(engine::Painter& painter, const Rect& rect) {
  // The margin of one font size is for glyphs that reach over the edge. Overflowing text may lie
  // far outside the rectangle, so it isn't skipped by this test.
  if (m_characters.empty() || (!m_style.overflow && !painter.IsVisible(rect.Grown(m_style.size)))) return;
  Arrange(rect.Size());
  if (m_outlineWidth > 0) {
    // The outline has a colour of its own, and only fades with the label.
    const engine::Color tint = painter.Tint();
    painter.SetTint(engine::kWhite.WithAlpha(tint.a));
    DrawLetters(painter, rect, m_outlineWidth, m_outlineColor);
    painter.SetTint(tint);
  }
  DrawLetters(painter, rect, 0, m_paint);
}

void Text::DrawLetters(engine::Painter& painter, const Rect& rect, float outline, const engine::Gradient& paint) {
  // Rastered for the canvas and not for the node, so that a label that pops or shrinks needs no new glyphs.
  const float pixelsPerUnit = engine::Camera::PixelsPerUnit() / engine::kCanvasUnitsPerWorldUnit;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(m_shownSize * pixelsPerUnit)));
  const int pixelOutline = static_cast<int>(std::ceil(outline * pixelsPerUnit));
  // Scales the whole-pixel glyphs back to the exact size: 36 units at 0.7 pixels each round from
  // 25.2 to 25 pixels of 1.44 units.
  const float unitsPerPixel = m_shownSize / pixelSize;
  Fonts& fonts = Fonts::Get();
  for (const Letter& letter : m_letters) {
    const engine::GlyphImage& image = fonts.ImageOf(letter.glyph, pixelSize, pixelOutline);
    if (image.ink.IsEmpty()) continue;
    const Vec2 pen{rect.min.x + letter.pen.x, painter.SnapY(rect.max.y + letter.pen.y)};
    // The paint's gradient is laid over this area, so each line gets the full run. The slack keeps
    // it from having no width when the node has none.
    const Rect capitals{{rect.min.x, pen.y}, {rect.max.x + kSlack, pen.y + kCapHeight * m_shownSize}};
    painter.DrawQuad({fonts.Texture(), image.uv},
                     {pen + image.ink.min * unitsPerPixel, pen + image.ink.max * unitsPerPixel}, paint, capitals);
  }
}

}  // namespace ui
