/*
 * Measures and draws characters through SDL_ttf; OpenFont comes first, as the other calls take the
 * number it returns.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ports/glyphs.h"

namespace platform {

// Needs no display.
class TtfGlyphs : public engine::Glyphs {
 public:
  TtfGlyphs();
  ~TtfGlyphs() override;

  std::optional<int> OpenFont(const std::string& file) override;
  std::optional<float> Advance(int font, char32_t character) override;
  float Kerning(int font, char32_t before, char32_t after) override;
  engine::GlyphBitmap Render(int font, char32_t character, int pixelSize, int outline) override;

 private:
  struct Face;

  // A font's number is its index here, so faces must not be reordered.
  std::vector<std::unique_ptr<Face>> m_faces;
};

}  // namespace platform
