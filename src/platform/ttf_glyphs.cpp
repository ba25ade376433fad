#include "platform/ttf_glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/data/text.h"
#include "platform/handle.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

using Font = Handle<TTF_Font, TTF_CloseFont>;

// SDL_ttf measures in whole pixels; at this size that is as fine as the font's own grid.
constexpr int kMeasuringSize = 1000;
constexpr int kRoundingError = 2;
constexpr char32_t kNoLigature = 0x200C;
// From the combining marks on, the shaper may join or reorder a pair, and its width no longer tells the kerning.
constexpr char32_t kFirstShaped = 0x0300;
constexpr int kBytesPerPixel = 4;

Font OpenUnhinted(const std::string& file) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// From where the pen starts to the right edge of the shaped text.
int ExtentOf(TTF_Font* font, std::u32string_view text) {
  int width = 0;
  int left = 0;
  TTF_SizeUTF8(font, engine::text::Encode(text).c_str(), &width, nullptr);
  TTF_GlyphMetrics32(font, text.front(), &left, nullptr, nullptr, nullptr, nullptr);
  return width + std::min(0, left);
}

// SDL_ttf's own kerning query misses OpenType pair tables, so this asks where its shaper puts the second character.
int MeasureKerning(TTF_Font* font, char32_t before, char32_t after) {
  int advance = 0;
  TTF_GlyphMetrics32(font, before, nullptr, nullptr, nullptr, nullptr, &advance);
  const int shift =
      ExtentOf(font, std::u32string{before, kNoLigature, after}) - advance - ExtentOf(font, std::u32string{after});
  return std::abs(shift) <= kRoundingError ? 0 : shift;
}

std::uint8_t Coverage(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
  return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Point low{surface.w, surface.h};
  SDL_Point high{0, 0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (Coverage(surface, x, y) == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Pixels WhitePixels(const SDL_Surface& surface, const SDL_Rect& area) {
  engine::Pixels pixels{area.w, area.h, {}};
  pixels.rgba.resize(static_cast<std::size_t>(area.w) * area.h * kBytesPerPixel);
  auto out = pixels.rgba.begin();
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) out = std::fill_n(out, kBytesPerPixel, Coverage(surface, x, y));
  }
  return pixels;
}

}  // namespace

struct TtfGlyphs::Face {
  std::string file;
  // Two copies, since changing a font's size empties its cache.
  Font measuring;
  Font drawing;
  std::map<std::pair<char32_t, char32_t>, float> kerning;
};

TtfGlyphs::TtfGlyphs() {
  if (TTF_Init() != 0) throw StartupError("SDL_ttf could not start");
}

TtfGlyphs::~TtfGlyphs() {
  m_faces.clear();
  TTF_Quit();
}

std::optional<int> TtfGlyphs::OpenFont(const std::string& file) {
  for (std::size_t i = 0; i < m_faces.size(); ++i) {
    if (m_faces[i]->file == file) return static_cast<int>(i);
  }
  auto face = std::make_unique<Face>(Face{file, OpenUnhinted(file), OpenUnhinted(file)});
  if (!face->measuring || !face->drawing) return std::nullopt;
  m_faces.push_back(std::move(face));
  return static_cast<int>(m_faces.size()) - 1;
}

std::optional<float> TtfGlyphs::Advance(int font, char32_t character) {
  TTF_Font* measuring = m_faces.at(font)->measuring.get();
  int advance = 0;
  if (!TTF_GlyphIsProvided32(measuring, character) ||
      TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    return std::nullopt;
  }
  return static_cast<float>(advance) / kMeasuringSize;
}

float TtfGlyphs::Kerning(int font, char32_t before, char32_t after) {
  if (std::max(before, after) >= kFirstShaped) return 0;
  Face& face = *m_faces.at(font);
  const auto [entry, isNew] = face.kerning.try_emplace({before, after});
  if (isNew) entry->second = static_cast<float>(MeasureKerning(face.measuring.get(), before, after)) / kMeasuringSize;
  return entry->second;
}

engine::GlyphBitmap TtfGlyphs::Render(int font, char32_t character, int pixelSize, int outline) {
  TTF_Font* drawing = m_faces.at(font)->drawing.get();
  int left = 0;
  int top = 0;
  TTF_SetFontOutline(drawing, 0);
  if (TTF_SetFontSize(drawing, pixelSize) != 0 ||
      TTF_GlyphMetrics32(drawing, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
    return {};
  }
  // Where SDL_ttf puts the pen in its picture: it makes room for an overhang and for the outline.
  const SDL_Point pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(drawing), top) + outline};
  TTF_SetFontOutline(drawing, outline);
  const Handle<SDL_Surface, SDL_FreeSurface> surface(
      TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
  if (!surface) return {};
  const SDL_Rect ink = InkOf(*surface);
  if (SDL_RectEmpty(&ink)) return {};
  return {WhitePixels(*surface, ink), ink.x - pen.x, pen.y - ink.y};
}

}  // namespace platform
