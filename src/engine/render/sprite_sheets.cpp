/*
 * Builds the sprite index at start, then brings pages in as textures at several halved sizes,
 * either at once in Use or through a background decode begun by Preload. Use also picks the level
 * for each draw and marks the page as wanted in this frame. RequestUnload only sets a flag;
 * AfterDraw acts on it once the frame's marks are in, and spares the pages that carry a current
 * one.
 */
#include "engine/render/sprite_sheets.h"

#include "engine/async/worker.h"
#include "engine/data/resources.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Relative to the page's first level: with first level 1, that level serves up to a shrink of 4.4.
// Beyond it LevelFor gives at least 2, so a level finer than the uploaded ones is never picked.
constexpr float kMostShrink = 2.2f;

struct PageEntry {
  std::string File;
  int Width = 0;
  int Height = 0;
  RECORD_FIELDS(File, Width, Height)
};

struct SpriteIndex {
  std::vector<PageEntry> Pages;
  std::vector<SpriteEntry> Sprites;
  RECORD_FIELDS(Pages, Sprites)
};

// Averages blocks of 2 by 2 pixels. Odd sizes round up, with the last column or row counted twice:
// a width of 5 becomes 3. A picture of 0 by 0 stays empty, which lets Upload spot a failed decode
// at the last level.
Pixels Halve(const Pixels& full) {
  Pixels half{(full.width + 1) / 2, (full.height + 1) / 2, {}};
  half.rgba.resize(std::size_t{4} * half.width * half.height);
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < full.height; y += 2) {
    const std::uint8_t* upper = &full.rgba[std::size_t{4} * full.width * y];
    const std::uint8_t* lower = y + 1 < full.height ? upper + 4 * full.width : upper;
    for (int x = 0; x < full.width; x += 2) {
      const int left = 4 * x;
      const int right = x + 1 < full.width ? left + 4 : left;
      for (int c = 0; c < 4; ++c)
        *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c]) / 4;
    }
  }
  return half;
}

}  // namespace

SpriteSheets::SpriteSheets() : m_display(*App::Current().GetPorts().display) {
  SpriteIndex index = Resources::LoadRecord<SpriteIndex>("sprites").value_or(SpriteIndex{});
  for (const PageEntry& page : index.Pages)
    m_pages.push_back({Resources::FilePath(page.File), {page.Width, page.Height}});
  // The pages must be in place first, as Add looks up each sprite's page and throws for an index
  // out of range.
  for (SpriteEntry& sprite : index.Sprites) Add(std::move(sprite));
}

SpriteSheets::~SpriteSheets() {
  for (Page& page : m_pages) Unload(page);
}

const SpriteEntry& SpriteSheets::Add(SpriteEntry entry) {
  if (entry.Border.size() != 4 || entry.Border == std::vector<float>(4, 0)) entry.Border.clear();
  Page& page = m_pages.at(entry.Page);
  const float usualShrink = kCanvasUnitsPerWorldUnit / Camera::PixelsPerUnit() / entry.Scale;
  // The sprite that needs the finest level decides for its whole page: wishes for levels 2 and 1
  // make it 1.
  page.firstLevel = std::min(page.firstLevel, LevelFor(usualShrink));
  const std::string path = entry.Path;
  // A path that is already known has its entry overwritten in place, so sprites that point to it
  // see the new values.
  return m_entries[path] = std::move(entry);
}

const SpriteEntry* SpriteSheets::AddFile(const std::string& file, float scale) {
  const Pixels pixels = m_display.DecodeImage(file);
  if (pixels.rgba.empty()) return nullptr;
  m_pages.push_back({file, {pixels.width, pixels.height}});
  return &Add({file, static_cast<int>(m_pages.size()) - 1, 0, 0, pixels.width, pixels.height, scale, {}});
}

// Level n is 2^n times smaller, and ilogb rounds down: a shrink of 3 gives 3.6 and level 1, while
// 3.5 gives 4.2 and level 2.
int SpriteSheets::LevelFor(float shrink) {
  // A level may be stretched by up to a fifth before the finer one is better.
  return shrink < 1 ? 0 : std::min(std::ilogb(shrink * 1.2f), kLevels - 1);
}

SpriteSheets::Levels SpriteSheets::Decode(const Display& display, const std::string& file, int firstLevel) {
  Levels levels{display.DecodeImage(file)};
  for (int level = 1; level < kLevels; ++level) {
    levels[level] = Halve(levels[level - 1]);
    // Each level is made from the one before, so a finer one can go only after it was halved. With
    // firstLevel 2, levels 0 and 1 are dropped and 2 and 3 remain.
    if (level <= firstLevel) levels[level - 1] = {};
  }
  return levels;
}

void SpriteSheets::Upload(Page& page, const Levels& levels) {
  // Set even when the picture can't be read, so the fault isn't reported and the file decoded
  // again at each use.
  page.loaded = true;
  if (levels.back().rgba.empty()) return App::Current().ReportFault("Can't read the picture " + page.file);
  for (int level = page.firstLevel; level < kLevels; ++level)
    page.textures[level] = m_display.CreateTexture(levels[level]);
}

void SpriteSheets::Unload(Page& page) {
  page.loaded = false;
  for (TextureId& texture : page.textures) {
    if (texture != kNoTexture) m_display.DestroyTexture(std::exchange(texture, kNoTexture));
  }
}

TextureRegion SpriteSheets::Use(const SpriteEntry& sprite, float shrink) {
  Page& page = m_pages[sprite.Page];
  // Preload may have marked the page for the next frame already, and max keeps that mark.
  page.wantedUntilFrame = std::max(page.wantedUntilFrame, Time::Frame());
  // A page that isn't loaded yet is decoded right here, even while a background decode of it is
  // under way.
  if (!page.loaded) Upload(page, Decode(m_display, page.file, page.firstLevel));

  // The finest level serves for as long as it can, since each change of level costs a batch.
  const int level = shrink > kMostShrink * (1 << page.firstLevel) ? LevelFor(shrink) : page.firstLevel;
  const int texel = 1 << level;
  // Halving rounds up, so a coarse texture stands for slightly more than the page: a width of 101
  // at level 2 has 26 texels, which cover 104 pixels.
  const Vec2 covered((page.size + texel - 1) / texel * texel);
  // The padding around a sprite is too thin for the coarse levels, so they stay clear of its edge.
  const float inset = level < 2 ? 0 : texel / 2.0f;
  // Page rows count downwards, so the sprite's lower edge, Y + Height, goes into the minimum.
  return {page.textures[level],
          {Vec2(sprite.X + inset, sprite.Y + sprite.Height - inset) / covered,
           Vec2(sprite.X + sprite.Width - inset, sprite.Y + inset) / covered}};
}

bool SpriteSheets::Preload(int index) {
  Page& page = m_pages[index];
  // One frame ahead, so that an unload after this frame's draw or the next one's spares the page.
  page.wantedUntilFrame = Time::Frame() + 1;
  // The exchange tests and sets the flag in one go, so repeated calls while loading start no
  // second decode.
  if (page.loaded || std::exchange(page.loading, true)) return page.loaded;
  auto levels = std::make_shared<Levels>();
  // The job takes copies of the file name and level, and the completion looks the page up by
  // index, because AddFile may grow m_pages and move its pages meanwhile.
  Worker::Run(
      Worker::Lane::Decode,
      [levels, &display = m_display, file = page.file, first = page.firstLevel] {
        *levels = Decode(display, file, first);
      },
      [this, levels, index] {
        m_pages[index].loading = false;
        // A draw may have loaded the page in the meantime; a second upload would overwrite its
        // texture handles without destroying them.
        if (!m_pages[index].loaded) Upload(m_pages[index], *levels);
      });
  return false;
}

void SpriteSheets::AfterDraw() {
  if (!std::exchange(m_unloadRequested, false)) return;
  for (Page& page : m_pages) {
    if (page.wantedUntilFrame < Time::Frame()) Unload(page);
  }
}

}  // namespace engine
