#pragma once

#include <optional>
#include <string>

#include "engine/ports/display.h"

namespace engine {

struct GlyphBitmap {
  Pixels pixels;  // white, trimmed to the ink
  int left = 0;   // from the pen to the first column
  int top = 0;    // from the baseline up to the top edge
};

// Measures and draws single characters. Lengths are unhinted shares of the font size, so that text is laid out the
// same on every screen.
class Glyphs {
 public:
  virtual ~Glyphs() = default;

  // Gives the same number for the same file every time, or nothing when it is not a font.
  virtual std::optional<int> OpenFont(const std::string& file) = 0;
  // Nothing when the font lacks the character.
  virtual std::optional<float> Advance(int font, char32_t character) = 0;
  virtual float Kerning(int font, char32_t before, char32_t after) = 0;
  // With `outline` above zero, the stroke of that many pixels around the character instead of its body.
  virtual GlyphBitmap Render(int font, char32_t character, int pixelSize, int outline) = 0;
};

}  // namespace engine
