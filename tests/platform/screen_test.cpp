/*
 * Runs the display, the input translation and the glyph renderer against real SDL and a real font.
 * The display test fills a draw list by hand, presents it offscreen and reads the pixels back. The
 * input tests put raw SDL events in the queue and compare what one poll makes of them. The glyph
 * test checks how measurements relate to each other, so it needs no stored pictures.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/disk_files.h"
#include "platform/images.h"
#include "platform/sdl_display.h"
#include "platform/sdl_input.h"
#include "platform/ttf_glyphs.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using engine::Vec2;
using Rgb = std::array<int, 3>;
using Type = engine::InputEvent::Type;

constexpr engine::Vec2i kSize{100, 200};

// All quads share one set of six indices, assigned anew rather than appended, and each batch
// reaches its own four vertices through the base it records. The batch must be pushed before the
// vertices, while their count is still that base: 0 for the first quad, 4 for the second.
void AddFullScreenQuad(engine::DrawList& list, engine::TextureId texture, engine::PixelRect clip, SDL_Color color) {
  list.batches.push_back({texture, clip, static_cast<int>(list.vertices.size()), 4, 0, 6});
  list.indices = {0, 1, 2, 0, 2, 3};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // A little past the texture's edge, as rounding can leave it.
    const Vec2 uv = corner * 1.0001f;
    list.vertices.push_back({corner.x * kSize.x, corner.y * kSize.y, color.r, color.g, color.b, color.a, uv.x, uv.y});
  }
}

Rgb ColorAt(const engine::Pixels& pixels, int x, int y) {
  const std::uint8_t* pixel = &pixels.rgba.at((y * pixels.width + x) * 4);
  return {pixel[0], pixel[1], pixel[2]};
}

TEST(SdlDisplay, BlendsPremultipliedColoursInsideEachClip) {
  SdlDisplay display(SdlDisplay::Mode::Offscreen, kSize);
  const test::TempDir folder;
  const std::string file = folder.Path() + "/veil.png";
  ASSERT_TRUE(SavePng({1, 1, {0, 0, 51, 51}}, file));
  const engine::TextureId veil = display.CreateTexture(display.DecodeImage(file));

  engine::DrawList list;
  AddFullScreenQuad(list, engine::kNoTexture, {0, 0, 100, 150}, {200, 0, 0, 255});
  // The veil is premultiplied blue at alpha 51, a fifth of 255, so the red below keeps four
  // fifths: 200 * 0.8 = 160, plus 51 of blue.
  AddFullScreenQuad(list, veil, {0, 0, 100, 50}, {255, 255, 255, 255});
  // Zero alpha with colour left in it adds light without covering, so 90 of green joins the full
  // 200 of red.
  AddFullScreenQuad(list, engine::kNoTexture, {0, 50, 50, 50}, {0, 90, 0, 0});
  // An empty clip must draw nothing. Taken as no clip at all, this quad would turn the whole frame
  // white.
  AddFullScreenQuad(list, engine::kNoTexture, {0, 0, 0, 0}, {255, 255, 255, 255});
  display.Present(list);

  const engine::Pixels frame = display.ReadPixels();
  EXPECT_EQ(ColorAt(frame, 50, 25), (Rgb{160, 0, 51}));
  EXPECT_EQ(ColorAt(frame, 25, 75), (Rgb{200, 90, 0}));
  EXPECT_EQ(ColorAt(frame, 75, 75), (Rgb{200, 0, 0}));
  EXPECT_EQ(ColorAt(frame, 50, 175), (Rgb{0, 0, 0}));
}

class Input : public testing::Test {
 protected:
  std::vector<engine::InputEvent> Translate(std::vector<SDL_Event> raw) {
    // Pumping first brings in whatever SDL has pending, so that the flush removes it and the poll
    // starts from the given events.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_PeepEvents(raw.data(), static_cast<int>(raw.size()), SDL_ADDEVENT, 0, 0);
    std::vector<engine::InputEvent> events;
    input.Poll(events);
    return events;
  }

  static SDL_Event KeyDown(SDL_Scancode place, SDL_Keycode meaning, Uint8 repeat = 0, Uint16 modifiers = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {place, meaning, modifiers}}};
  }

  SdlDisplay display{SdlDisplay::Mode::Offscreen, kSize};
  SdlInput input{kSize};
};

TEST_F(Input, TheMouseIsOneMoreFingerAndBothCountFromTheBottomLeft) {
  const auto events = Translate({
      {.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
  });
  ASSERT_EQ(events.size(), 3u);
  // SDL counts y from the top, so 20 becomes 200 - 20 = 180. Touches come as fractions: 0.5 * 100
  // = 50 and (1 - 0.25) * 200 = 150.
  EXPECT_EQ(std::pair(events[0].type, events[0].position), std::pair(Type::FingerDown, Vec2(10, 180)));
  EXPECT_EQ(std::pair(events[1].type, events[1].position), std::pair(Type::FingerDown, Vec2(50, 150)));
  // The touch has SDL's finger id 0, so the mouse must not be given the same one.
  EXPECT_NE(events[0].finger, events[1].finger);
  EXPECT_EQ(std::pair(events[2].type, events[2].finger), std::pair(Type::FingerUp, events[0].finger));
}

TEST_F(Input, ColumnKeysGoByPlaceAndDontRepeatAndLosingFocusIsNoPause) {
  input.SetTyping(true);
  SDL_SetClipboardText("pasted");
  const auto events = Translate({
      KeyDown(SDL_SCANCODE_D, SDLK_e),
      KeyDown(SDL_SCANCODE_D, SDLK_e, 1),
      KeyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1),
      KeyDown(SDL_SCANCODE_V, SDLK_v, 0, KMOD_LCTRL),
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
  });
  // The repeated D and the lost focus drop out, while the repeated Backspace stays.
  ASSERT_EQ(events.size(), 4u);
  // This key means E in its layout but sits where D is, and the place decides.
  EXPECT_EQ(events[0].key, engine::Key::D);
  EXPECT_EQ(events[1].key, engine::Key::Backspace);
  EXPECT_EQ(events[2].text, "pasted");
  EXPECT_EQ(events[3].type, Type::Minimised);
}

TEST(TtfGlyphs, KernsPairsAndCentresAnOutlineOnItsCharacter) {
  constexpr int kOutline = 4;
  TtfGlyphs glyphs;
  const int font = glyphs.OpenFont(InstalledResourceFolder() + "/Fonts/Bold.otf").value();
  EXPECT_FALSE(glyphs.Advance(font, U'\u05D0'));
  EXPECT_LT(glyphs.Kerning(font, 'A', 'V'), -0.01f);
  EXPECT_EQ(glyphs.Kerning(font, 'H', 'H'), 0);
  const engine::GlyphBitmap upright = glyphs.Render(font, 'H', 64, 0);
  EXPECT_NEAR(upright.top, upright.pixels.height, 1) << "it stands on the baseline";

  // The set has a letter on the baseline, one that descends, one with a mark above and a mere dot.
  // An outline of 4 moves the left edge 4 out and the top 4 up and adds 8 to the height, give or
  // take a pixel.
  for (const char32_t character : {U'H', U'j', U'Å', U'.'}) {
    const engine::GlyphBitmap body = glyphs.Render(font, character, 64, 0);
    const engine::GlyphBitmap stroke = glyphs.Render(font, character, 64, kOutline);
    EXPECT_NEAR(stroke.left, body.left - kOutline, 1);
    EXPECT_NEAR(stroke.top, body.top + kOutline, 1);
    EXPECT_NEAR(stroke.pixels.height, body.pixels.height + 2 * kOutline, 1);
  }
}

}  // namespace
}  // namespace platform
