#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/app.h"
#include "engine/ports/glyphs.h"
#include "engine/render/sprite_sheets.h"

namespace engine {

enum class FontWeight { Regular, Bold, Heavy };

// A character in the font that has it.
struct Glyph {
  int font = -1;  // -1 when no font has it
  char32_t character = 0;
  float advance = 0;  // a share of the font size
};

struct GlyphImage {
  Rect uv;
  Rect ink;  // pixels from the pen, y up; empty for a blank
};

// The fonts, and one texture that holds the characters drawn so far. It has a white spot too, so that plain shapes and
// text go out in the same batch.
class Fonts : public Service {
 public:
  static Fonts& Get() { return App::Current().Get<Fonts>(); }

  Fonts();
  ~Fonts() override;

  Glyph Find(FontWeight weight, char32_t character);
  float Kerning(const Glyph& before, const Glyph& after);

  const GlyphImage& ImageOf(const Glyph& glyph, int pixelSize, int outline);
  TextureRegion WhiteSpot();
  TextureId Texture() { return WhiteSpot().texture; }
  // Goes up when the texture has filled and been wiped, which spoils all that was placed before.
  int Generation() const { return m_generation; }

 private:
  void Wipe();
  Vec2i Allot(int width, int height);

  Display& m_display;
  Glyphs& m_glyphs;
  std::array<int, 3> m_weights;
  int m_fallback;
  std::unordered_map<std::uint32_t, Glyph> m_found;
  std::unordered_map<std::uint64_t, GlyphImage> m_images;

  const int m_side;
  TextureId m_texture = kNoTexture;
  Vec2i m_shelf{0, 0};
  int m_shelfHeight = 0;
  int m_generation = 0;
};

}  // namespace engine
