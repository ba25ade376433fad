/*
 * Finds which font has a character and keeps rendered characters in one square texture, filled
 * shelf by shelf. Find settles font and advance; ImageOf renders on first use and asks Allot for a
 * place; Wipe starts the texture afresh when no shelf is left. Places handed out before a wipe are
 * stale, which the generation count shows.
 */
#include "engine/render/fonts.h"

#include "engine/data/resources.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr int kWhiteSpot = 4;
constexpr int kGap = 2;

int Open(Glyphs& glyphs, const std::string& file) {
  return glyphs.OpenFont(Resources::FilePath("Fonts/" + file)).value_or(-1);
}

Pixels Filled(int side, std::uint8_t value) {
  return {side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, value)};
}

}  // namespace

Fonts::Fonts()
    : m_display(*App::Current().GetPorts().display),
      m_glyphs(*App::Current().GetPorts().glyphs),
      m_weights{Open(m_glyphs, "Regular.otf"), Open(m_glyphs, "Bold.otf"), Open(m_glyphs, "Heavy.otf")},
      m_fallback(Open(m_glyphs, "Fallback.ttf")),
      m_side(Camera::PixelsPerUnit() > 70 ? 2048 : 1024) {}

Fonts::~Fonts() {
  if (m_texture != kNoTexture) m_display.DestroyTexture(m_texture);
}

Glyph Fonts::Find(FontWeight weight, char32_t character) {
  // The two low bits hold the weight. A character that no font has stays in the map as a default
  // Glyph, so the search is not repeated.
  const auto [entry, isNew] = m_found.try_emplace(character << 2 | static_cast<int>(weight));
  if (!isNew) return entry->second;
  // The weight's own font goes before the fallback; U+FFFD is tried only when both lack the
  // character.
  for (const char32_t shown : {character, U'\uFFFD'}) {
    for (const int font : {m_weights[static_cast<int>(weight)], m_fallback}) {
      if (font < 0) continue;
      if (const auto advance = m_glyphs.Advance(font, shown)) return entry->second = {font, shown, *advance};
    }
  }
  return entry->second;
}

float Fonts::Kerning(const Glyph& before, const Glyph& after) {
  if (before.font < 0 || before.font != after.font) return 0;
  return m_glyphs.Kerning(before.font, before.character, after.character);
}

TextureRegion Fonts::WhiteSpot() {
  if (m_texture == kNoTexture) Wipe();
  // Both corners are the middle of the spot, so blending between texels reads only white.
  const Vec2 center(kWhiteSpot / 2.0f / m_side);
  return {m_texture, {center, center}};
}

void Fonts::Wipe() {
  if (m_texture == kNoTexture) {
    m_texture = m_display.CreateTexture(Filled(m_side, 0));
  } else {
    m_display.UpdateTexture(m_texture, 0, 0, Filled(m_side, 0));
    ++m_generation;
  }
  m_display.UpdateTexture(m_texture, 0, 0, Filled(kWhiteSpot, 255));
  m_images.clear();
  m_shelf = {kWhiteSpot + kGap, kGap};
  m_shelfHeight = kWhiteSpot;
}

Vec2i Fonts::Allot(int width, int height) {
  // With a side of 1024, a glyph 30 wide at x 1000 would need 1032, so it starts a new shelf below
  // the tallest glyph of this one.
  if (m_shelf.x + width + kGap > m_side) m_shelf = {kGap, m_shelf.y + std::exchange(m_shelfHeight, 0) + kGap};
  if (m_texture == kNoTexture || m_shelf.y + height + kGap > m_side) Wipe();
  m_shelfHeight = std::max(m_shelfHeight, height);
  return std::exchange(m_shelf, {m_shelf.x + width + kGap, m_shelf.y});
}

const GlyphImage& Fonts::ImageOf(const Glyph& glyph, int pixelSize, int outline) {
  // The fields stay apart only while outline is below 256 and pixelSize below 65536. Adding 1
  // turns the missing font, -1, into 0.
  const std::uint64_t key = std::uint64_t(glyph.font + 1) << 56 | std::uint64_t(outline) << 48 |
                            std::uint64_t(pixelSize) << 32 | glyph.character;
  if (const auto known = m_images.find(key); known != m_images.end()) return known->second;

  GlyphImage image;
  const GlyphBitmap bitmap =
      glyph.font < 0 ? GlyphBitmap{} : m_glyphs.Render(glyph.font, glyph.character, pixelSize, outline);
  const Vec2i size{bitmap.pixels.width, bitmap.pixels.height};
  if (!bitmap.pixels.rgba.empty() && std::max(size.x, size.y) < m_side / 2) {
    const Vec2i at = Allot(size.x, size.y);
    m_display.UpdateTexture(m_texture, at.x, at.y, bitmap.pixels);
    // One blank pixel all round keeps the edges soft between screen pixels.
    image.uv = {Vec2(at.x - 1, at.y + size.y + 1) / float(m_side), Vec2(at.x + size.x + 1, at.y - 1) / float(m_side)};
    image.ink = Rect{Vec2(bitmap.left, bitmap.top - size.y), Vec2(bitmap.left + size.x, bitmap.top)}.Grown(1);
  }
  // Stored only now, because Allot may have wiped the map. Blanks are stored too.
  return m_images[key] = image;
}

}  // namespace engine
