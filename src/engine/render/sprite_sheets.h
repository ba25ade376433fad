#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/data/record.h"
#include "engine/ports/display.h"

namespace engine {

// Where a sprite lies on its page, in pixels from the top left.
struct SpriteEntry {
  std::string Path;
  int Page = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  float Scale = 1;            // canvas units per pixel
  std::vector<float> Border;  // left, bottom, right, top; empty when it isn't sliced
  RECORD_FIELDS(Path, Page, X, Y, Width, Height, Scale, Border)
};

// A sprite's part of a texture; `uv.min` is its bottom left.
struct TextureRegion {
  TextureId texture = kNoTexture;
  Rect uv;
};

// The index of all sprites, and the textures of the pages in use.
class SpriteSheets : public Service {
 public:
  static SpriteSheets& Get() { return App::Current().Get<SpriteSheets>(); }

  SpriteSheets();
  ~SpriteSheets() override;

  const std::map<std::string, SpriteEntry, std::less<>>& Entries() const { return m_entries; }
  const SpriteEntry* AddFile(const std::string& file, float scale);

  // `shrink` is the sprite's pixels per screen pixel, or 0 for its usual size.
  TextureRegion Use(const SpriteEntry& sprite, float shrink);
  bool Preload(int page);
  void RequestUnload() { m_unloadRequested = true; }
  void AfterDraw();

 private:
  // Linear filtering sparkles when it shrinks by more than half, so a page is kept at halved sizes too.
  static constexpr int kLevels = 4;
  using Levels = std::array<Pixels, kLevels>;

  struct Page {
    std::string file;
    Vec2i size{0, 0};
    int firstLevel = kLevels - 1;  // no finer one is needed on this screen
    bool loaded = false;
    bool loading = false;
    std::array<TextureId, kLevels> textures{};
    std::int64_t wantedUntilFrame = 0;
  };

  static int LevelFor(float shrink);
  static Levels Decode(const Display& display, const std::string& file, int firstLevel);
  const SpriteEntry& Add(SpriteEntry entry);
  void Upload(Page& page, const Levels& levels);
  void Unload(Page& page);

  Display& m_display;
  std::vector<Page> m_pages;
  std::map<std::string, SpriteEntry, std::less<>> m_entries;
  bool m_unloadRequested = false;
};

}  // namespace engine
