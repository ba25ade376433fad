#pragma once

#include <memory>
#include <optional>

#include "engine/ports/display.h"

namespace platform {

class SdlDisplay : public engine::Display {
 public:
  // Offscreen needs no display and shows nothing; its frames are for ReadPixels().
  enum class Mode { Window, Offscreen };

  // Without a size it is 9:16, fitting the desktop. Throws StartupError when there is no display or no OpenGL.
  SdlDisplay(Mode mode, std::optional<engine::Vec2i> size);
  ~SdlDisplay() override;

  engine::Vec2i Size() const override { return m_size; }
  engine::Pixels DecodeImage(const std::string& file) const override;
  bool SavePng(const engine::Pixels& pixels, const std::string& file) const override;

  engine::TextureId CreateTexture(const engine::Pixels& pixels) override;
  void UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) override;
  void DestroyTexture(engine::TextureId texture) override;
  void Present(const engine::DrawList& list) override;

  // The last frame of an offscreen display.
  engine::Pixels ReadPixels() const;
  int RefreshRate() const;

 private:
  struct Screen;

  void Draw(const engine::DrawList& list, const engine::DrawBatch& batch);

  Mode m_mode;
  std::unique_ptr<Screen> m_screen;
  engine::Vec2i m_size;
};

}  // namespace platform
