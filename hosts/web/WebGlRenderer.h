#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <vector>

#include "engine/Size.h"
#include "hosts/common/DrawList.h"
#include "hosts/common/TextureCopies.h"

// The WebGL 1 backend: draws a frame's draw list into the current context's
// drawing buffer. Pictures are mostly not powers of two, so textures clamp at
// their edges and have no mipmaps.
class WebGlRenderer {
 public:
  WebGlRenderer();
  ~WebGlRenderer();
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  // False when the shaders could not be made; the page then stays black.
  bool isReady() const { return program_ != 0; }
  // Clears to black and draws `list` over the whole drawing buffer.
  void draw(const DrawList& list);
  // Uploads a picture ahead of its first draw; nothing when it is there already.
  void prepare(const std::shared_ptr<engine::Texture>& texture) { textures_.get(texture); }

 private:
  struct Vertex {
    float x, y, u, v;
    DrawList::Rgba color;
  };

  static GLuint upload(const engine::Texture& texture);
  static GLuint makeTexture(int width, int height, const void* rgba);
  void buildProgram();
  void appendRun(const DrawList::Run& run);
  void appendQuad(const DrawList::Quad& quad);
  void flush(GLuint texture, DrawList::Blend blend);

  GLuint program_ = 0;
  GLuint buffer_ = 0;
  GLuint white_ = 0;
  GLint outputUniform_ = -1;
  GLint position_ = -1, uv_ = -1, color_ = -1;
  TextureCopies<GLuint> textures_;
  std::vector<Vertex> vertices_;
};
