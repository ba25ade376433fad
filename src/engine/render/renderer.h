#pragma once

#include "engine/app.h"
#include "engine/render/outline.h"
#include "engine/render/painter.h"

namespace engine {

// Draws the scenes into a reused list and hands it to the display.
class Renderer : public Service {
 public:
  void Draw();
  const DrawList& LastFrame() const { return m_painter.List(); }

 private:
  void Paint();

  Outline m_outline;
  Painter m_painter;
};

}  // namespace engine
