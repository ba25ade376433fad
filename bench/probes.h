#pragma once

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ports/display.h"
#include "engine/ports/file_system.h"

namespace bench {

inline double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <class Work>
double Timed(clockid_t clock, Work work) {
  const double start = Milliseconds(clock);
  work();
  return Milliseconds(clock) - start;
}

inline double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

inline SDL_Renderer* CurrentRenderer() { return SDL_GetRenderer(SDL_GL_GetCurrentWindow()); }

// Offscreen, the driver puts off drawing until a pixel is asked for.
inline void FinishDrawing() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(CurrentRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

// Counts the calls that are made on the thread that runs the frames.
class FrameThreadCalls {
 public:
  void Note() { m_count += std::this_thread::get_id() == m_thread; }
  int Count() const { return m_count; }

 private:
  const std::thread::id m_thread = std::this_thread::get_id();
  std::atomic<int> m_count = 0;
};

// Stands between the game and its display.
class DisplayProbe : public engine::Display {
 public:
  void Wrap(engine::Display*& port) { m_inner = std::exchange(port, this); }

  engine::Vec2i Size() const override { return m_inner->Size(); }
  engine::Pixels DecodeImage(const std::string& file) const override {
    diskCalls.Note();
    return m_inner->DecodeImage(file);
  }
  bool SavePng(const engine::Pixels& pixels, const std::string& file) const override {
    diskCalls.Note();
    return m_inner->SavePng(pixels, file);
  }
  engine::TextureId CreateTexture(const engine::Pixels& pixels) override { return m_inner->CreateTexture(pixels); }
  void UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) override {
    m_inner->UpdateTexture(texture, x, y, pixels);
  }
  void DestroyTexture(engine::TextureId texture) override { m_inner->DestroyTexture(texture); }
  void Present(const engine::DrawList& list) override {
    lastList = &list;
    if (!shows) return;
    m_inner->Present(list);
    FinishDrawing();
  }

  // Whether frames go on to be rendered, which needs PhoneSetup::render.
  bool shows = false;
  const engine::DrawList* lastList = nullptr;
  mutable FrameThreadCalls diskCalls;

 private:
  engine::Display* m_inner = nullptr;
};

// Stands between the game and its files.
class FilesProbe : public engine::FileSystem {
 public:
  void Wrap(engine::FileSystem*& port) { m_inner = std::exchange(port, this); }

  const std::string& DataFolder() const override { return m_inner->DataFolder(); }
  const std::string& ResourceFolder() const override { return m_inner->ResourceFolder(); }
  bool Exists(const std::string& path) const override { return Disk().Exists(path); }
  std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override {
    return Disk().Read(path, maxBytes);
  }
  std::vector<std::string> List(const std::string& folder) const override { return Disk().List(folder); }
  bool Write(const std::string& path, std::string_view bytes) override { return Disk().Write(path, bytes); }
  bool Append(const std::string& path, std::string_view bytes) override { return Disk().Append(path, bytes); }
  bool Rename(const std::string& from, const std::string& to) override { return Disk().Rename(from, to); }
  bool Remove(const std::string& path) override { return Disk().Remove(path); }
  bool CreateFolder(const std::string& path) override { return Disk().CreateFolder(path); }

  mutable FrameThreadCalls diskCalls;

 private:
  engine::FileSystem& Disk() const {
    diskCalls.Note();
    return *m_inner;
  }

  engine::FileSystem* m_inner = nullptr;
};

}  // namespace bench
