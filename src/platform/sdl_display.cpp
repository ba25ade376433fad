#include "platform/sdl_display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "platform/handle.h"
#include "platform/images.h"
#include "platform/startup_error.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the OpenGL driver loaded to the end. Unloaded, whatever its globals point to would be reported as our leak.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace platform {
namespace {

using engine::Vec2i;
using engine::Vertex;

constexpr int kBytesPerPixel = 4;
constexpr int kUsualRefreshRate = 60;
constexpr Vec2i kAspect{9, 16};
constexpr int kTallestDefault = 1920;
// Leaves room for the window's title bar.
constexpr double kDesktopShare = 0.92;

// The result is source + target * (1 - source alpha). Half-transparent white is stored as 0.5 in
// all four channels and gives 0.5 over black; SDL's usual blend mode would multiply by alpha once
// more and give 0.25.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang.
void ChooseWindowDriver() {
  // A driver that the player has named is left alone.
  if (IsSet("SDL_VIDEODRIVER")) return;
  std::vector<std::string_view> drivers;
  // SDL tries the drivers in the order of the list, so with both variables set the hint is
  // "x11,wayland" and X11 goes first.
  if (IsSet("DISPLAY")) drivers.push_back("x11");
  if (IsSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
  if (drivers.empty()) throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, fmt::to_string(fmt::join(drivers, ",")).c_str());
}

class Video {
 public:
  explicit Video(SdlDisplay::Mode mode) {
    if (mode == SdlDisplay::Mode::Offscreen) {
      // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Leaves SIGINT and SIGTERM to the process, where SDL would turn them into a quit event.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      ChooseWindowDriver();
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Sonarra");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL 2 holds the screensaver off unless it is told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks the window manager to stop compositing for its windows; this keeps it
    // on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // When this throws, the destructor doesn't run, so a subsystem that never started isn't shut
    // down.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw StartupError(fmt::format("the display can't be opened: {}", SDL_GetError()));
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The size is a whole multiple of 9x16, so the aspect is exact. A usable area of 1920x1080 leaves
// a height of 993, which holds 62 steps, and the window becomes 558x992. The lower limit of one
// step keeps the size from reaching zero.
Vec2i SizeFittingDesktop() {
  SDL_Rect desktop{};
  // With unknown bounds a 960x960 desktop is assumed, which gives a window of 495x880.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, kTallestDefault / 2, kTallestDefault / 2};
  const int height = std::min(kTallestDefault, static_cast<int>(desktop.h * kDesktopShare));
  return kAspect * std::max(1, std::min(height / kAspect.y, desktop.w / kAspect.x));
}

// SDL reads positions, colours and texture coordinates straight out of the Vertex array, stepping
// by its size. The colour must therefore be four bytes in a row, starting at r. The vertices must
// not be empty, because front() is taken. False means that SDL refused the batch.
bool DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
  constexpr int kStride = sizeof(Vertex);
  const Vertex& first = vertices.front();
  return SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.r),
                               kStride, &first.u, kStride, static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()), sizeof(int)) == 0;
}

}  // namespace

// Members are destroyed from the last to the first: textures, renderer, window, video. Keep this
// order, since destroying a renderer also frees its textures, and their handles would then free
// them again.
struct SdlDisplay::Screen {
  explicit Screen(Mode mode) : video(mode) {}

  // Null for an unknown id. SDL draws with a null texture as plain vertex colours, so a batch
  // without a texture needs no case of its own.
  SDL_Texture* Find(engine::TextureId id) const {
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : found->second.get();
  }

  Video video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::map<engine::TextureId, Handle<SDL_Texture, SDL_DestroyTexture>> textures;
  // Counts up and doesn't go back when a texture is destroyed, so a stale id finds nothing instead
  // of a newer texture.
  engine::TextureId lastTexture = engine::kNoTexture;
};

// m_screen is declared before m_size, so video is already running when SizeFittingDesktop() asks
// for the desktop's bounds.
SdlDisplay::SdlDisplay(Mode mode, std::optional<Vec2i> size)
    : m_mode(mode), m_screen(std::make_unique<Screen>(mode)), m_size(size ? *size : SizeFittingDesktop()) {
  m_screen->window.reset(SDL_CreateWindow("Sonarra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_size.x, m_size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  if (m_screen->window) {
    m_screen->renderer.reset(SDL_CreateRenderer(m_screen->window.get(), -1, SDL_RENDERER_ACCELERATED));
  }
  // Covers a failed window as well, which leaves the renderer null. A renderer that can't do the
  // premultiplied blend mode is refused here too, rather than drawing wrong colours later.
  if (!m_screen->renderer || SDL_SetRenderDrawBlendMode(m_screen->renderer.get(), Premultiplied()) != 0) {
    throw StartupError(fmt::format("no window with OpenGL can be opened: {}", SDL_GetError()));
  }
  // With this SDL scales a resized window, adds the bars, and maps the mouse and fingers back.
  SDL_RenderSetLogicalSize(m_screen->renderer.get(), m_size.x, m_size.y);
}

SdlDisplay::~SdlDisplay() = default;

bool SdlDisplay::SavePng(const engine::Pixels& pixels, const std::string& file) const {
  return platform::SavePng(pixels, file);
}

engine::Pixels SdlDisplay::DecodeImage(const std::string& file) const { return LoadImage(file); }

// RGBA32 means the bytes r, g, b, a in that order on any machine. Pixels with a size but no bytes
// still make a texture, which UpdateTexture can fill later.
engine::TextureId SdlDisplay::CreateTexture(const engine::Pixels& pixels) {
  SDL_Texture* texture = SDL_CreateTexture(m_screen->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           pixels.width, pixels.height);
  if (!texture) return engine::kNoTexture;
  SDL_SetTextureBlendMode(texture, Premultiplied());
  const engine::TextureId id = ++m_screen->lastTexture;
  m_screen->textures[id].reset(texture);
  UpdateTexture(id, 0, 0, pixels);
  return id;
}

void SdlDisplay::UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) {
  if (pixels.rgba.empty()) return;
  const SDL_Rect area{x, y, pixels.width, pixels.height};
  // The rows are packed without gaps, so one row of a picture 100 pixels wide takes 400 bytes.
  SDL_UpdateTexture(m_screen->Find(texture), &area, pixels.rgba.data(), pixels.width * kBytesPerPixel);
}

void SdlDisplay::DestroyTexture(engine::TextureId texture) { m_screen->textures.erase(texture); }

void SdlDisplay::Present(const engine::DrawList& list) {
  SDL_Renderer* renderer = m_screen->renderer.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  for (const engine::DrawBatch& batch : list.batches) Draw(list, batch);
  if (m_mode == Mode::Window) {
    // Showing a frame leaves the back buffer undefined. Offscreen frames are only flushed, so that
    // ReadPixels() still finds them.
    SDL_RenderPresent(renderer);
  } else {
    SDL_RenderFlush(renderer);
  }
}

void SdlDisplay::Draw(const engine::DrawList& list, const engine::DrawBatch& batch) {
  const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
  // An empty clip has to stop here, because nothing of the batch may show.
  if (batch.indexCount == 0 || SDL_RectEmpty(&clip)) return;
  SDL_Renderer* renderer = m_screen->renderer.get();
  SDL_Texture* texture = m_screen->Find(batch.texture);
  const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
  const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
  SDL_RenderSetClipRect(renderer, &clip);
  // The usual case draws straight from the list and copies nothing.
  if (DrawTriangles(renderer, texture, vertices, indices)) return;

  // SDL refuses a whole batch for one texture coordinate that rounding has pushed past an edge.
  std::vector<Vertex> clamped(vertices.begin(), vertices.end());
  // Works on a copy because the list is const. A u of 1.00001 becomes 1, too small a shift to see.
  for (Vertex& vertex : clamped) {
    vertex.u = std::clamp(vertex.u, 0.0f, 1.0f);
    vertex.v = std::clamp(vertex.v, 0.0f, 1.0f);
  }
  DrawTriangles(renderer, texture, clamped, indices);
}

// Gives the frame at the logical size, four bytes a pixel, or empty Pixels when SDL can't read it.
engine::Pixels SdlDisplay::ReadPixels() const {
  engine::Pixels pixels{m_size.x, m_size.y, {}};
  pixels.rgba.resize(static_cast<std::size_t>(m_size.x) * m_size.y * kBytesPerPixel);
  const SDL_Rect whole{0, 0, m_size.x, m_size.y};
  if (SDL_RenderReadPixels(m_screen->renderer.get(), &whole, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                           m_size.x * kBytesPerPixel) != 0) {
    return {};
  }
  return pixels;
}

int SdlDisplay::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_screen->window.get()), &mode);
  // SDL gives 0 for an unknown rate, and the zeroed mode stays at 0 when the query fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace platform
