#pragma once

namespace engine::frontend {

// What the last drawn frame cost the GPU side.
struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;   // world renderers drawn
  int effectVertices = 0;  // particles, trails, lines, sprites
  int uiQuads = 0;         // images and glyphs
};

}  // namespace engine::frontend
