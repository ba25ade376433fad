/*
 * Loads images through SDL_image into RGBA bytes and saves such bytes as PNG. In memory the
 * colours are multiplied by their alpha, while the files hold them straight, so loading and saving
 * convert in opposite directions through one shared loop.
 */
#include "platform/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/handle.h"

namespace platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;
constexpr int kOpaque = 255;

// SDL_image sets its decoders up on first use, which two threads must not do at once.
void StartDecoders() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

template <class Convert>
void ConvertTranslucent(std::vector<std::uint8_t>& rgba, Convert convert) {
  for (std::size_t at = 0; at < rgba.size(); at += kBytesPerPixel) {
    const int alpha = rgba[at + 3];
    // Both conversions leave an opaque pixel unchanged.
    if (alpha == kOpaque) continue;
    for (std::size_t i = at; i < at + 3; ++i) rgba[i] = static_cast<std::uint8_t>(convert(rgba[i], alpha));
  }
}

}  // namespace

engine::Pixels LoadImage(const std::string& file) {
  StartDecoders();
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted surface is made before reset frees the old one.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  // Rows of four-byte pixels have no padding.
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  engine::Pixels pixels{surface->w, surface->h, {bytes, bytes + static_cast<std::size_t>(surface->pitch) * surface->h}};
  // Half the divisor is added to round to nearest: 200 at alpha 128 becomes 25727 / 255, so 100.
  // Saving turns that into 199, so a round trip can lose a little.
  ConvertTranslucent(pixels.rgba, [](int value, int alpha) { return (value * alpha + kOpaque / 2) / kOpaque; });
  return pixels;
}

bool SavePng(const engine::Pixels& pixels, const std::string& file) {
  StartDecoders();
  std::vector<std::uint8_t> straight = pixels.rgba;
  ConvertTranslucent(straight,
                     [](int value, int alpha) { return alpha ? std::min(kOpaque, value * kOpaque / alpha) : 0; });
  // The surface borrows the bytes of the vector, which is declared earlier and so outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), pixels.width, pixels.height, 32,
                                                           pixels.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
