#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// Rows from the top, four bytes a pixel (R, G, B, A), with the colours premultiplied by alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

using TextureId = int;
inline constexpr TextureId kNoTexture = 0;

// Positions are screen pixels from the top left. The colour is premultiplied, so an alpha of 0 adds light.
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

struct PixelRect {
  int x = 0;
  int y = 0;  // from the top
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Triangles that share a texture and a clip. Its indices count from its own first vertex.
struct DrawBatch {
  TextureId texture = kNoTexture;
  PixelRect clip;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
};

struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

class Display {
 public:
  virtual ~Display() = default;

  // In pixels; fixed for the whole run.
  virtual Vec2i Size() const = 0;
  // Safe on any thread. Gives no pixels when the file is not a picture.
  virtual Pixels DecodeImage(const std::string& file) const = 0;
  virtual bool SavePng(const Pixels& pixels, const std::string& file) const = 0;

  virtual TextureId CreateTexture(const Pixels& pixels) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // Clears to black, draws the batches in order with linear filtering, and shows the frame.
  virtual void Present(const DrawList& list) = 0;
};

}  // namespace engine
