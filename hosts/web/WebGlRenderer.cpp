/*
 * Draws a list through a single shader program and a single vertex buffer. Each run's quads are
 * gathered as triangles in client memory, then flushed in one draw call with the run's texture and
 * blend mode, so list order decides what covers what. Plain runs take the same path with a white
 * texture. The program, buffer and textures belong to the context that was current at
 * construction, so that context must be current for every later call too.
 */
#include "hosts/web/WebGlRenderer.h"

#include <cstddef>
#include <string>

#include "engine/Warnings.h"

namespace {

// Maps pixels, with y growing downwards, to clip space, where y grows upwards. In an 800 by 600
// output, the point (200, 150) becomes (-0.5, 0.5), and (0, 0) the top left corner (-1, 1).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 outputSize;
varying vec2 pictureUv;
varying vec4 tint;
void main() {
  gl_Position = vec4(position.x * 2.0 / outputSize.x - 1.0, 1.0 - position.y * 2.0 / outputSize.y, 0.0, 1.0);
  pictureUv = uv;
  tint = color;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 pictureUv;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, pictureUv) * tint; })";

// Returns 0 on failure, after deleting the shader, so the caller has nothing to release for it.
GLuint compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  engine::Warnings::once("webgl-shader", std::string("cannot compile a shader: ") + log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The decoded pixels stay: a browser may take the drawing context away at any
// time, and every texture must then be uploaded again from them.
WebGlRenderer::WebGlRenderer()
    : textures_([](const engine::Texture& texture) { return upload(texture); },
                [](GLuint texture) { glDeleteTextures(1, &texture); }, DecodedPixels::Keep) {
  buildProgram();
  glGenBuffers(1, &buffer_);
  // White samples as 1 in every channel, so the fragment shader's product leaves a plain run's own
  // colour unchanged.
  constexpr unsigned char kWhite[4] = {255, 255, 255, 255};
  white_ = makeTexture(1, 1, kWhite);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

WebGlRenderer::~WebGlRenderer() {
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
}

void WebGlRenderer::buildProgram() {
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A shader still attached is only marked here; GL frees it together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    engine::Warnings::once("webgl-program", "cannot link the drawing program");
    glDeleteProgram(program);
    return;
  }
  // Set only once linking has succeeded, so a nonzero program_ means the locations below can be
  // looked up and drawing can go ahead.
  program_ = program;
  position_ = glGetAttribLocation(program, "position");
  uv_ = glGetAttribLocation(program, "uv");
  color_ = glGetAttribLocation(program, "color");
  outputUniform_ = glGetUniformLocation(program, "outputSize");
  glUseProgram(program);
  // The sampler reads texture unit 0, the one flush binds to, as no other unit is ever selected. A
  // uniform can only be set while its program is in use.
  glUniform1i(glGetUniformLocation(program, "picture"), 0);
}

GLuint WebGlRenderer::makeTexture(int width, int height, const void* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps; as none are made, the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

GLuint WebGlRenderer::upload(const engine::Texture& texture) {
  return makeTexture(texture.width(), texture.height(), texture.pixels().data());
}

void WebGlRenderer::draw(const DrawList& list) {
  const engine::Size output = list.output();
  glViewport(0, 0, DrawList::wholePixels(output.width), DrawList::wholePixels(output.height));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Comes before the early return, so released pictures are let go even in frames that draw no
  // runs.
  textures_.forgetReleased();
  if (!program_ || output.width <= 0 || output.height <= 0) return;
  glUseProgram(program_);
  glUniform2f(outputUniform_, output.width, output.height);
  // Every flush of this frame fills and reads the buffer bound here.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (const DrawList::Run& run : list.runs()) appendRun(run);
  if (const std::uint8_t cover = list.fadeCoverAlpha(); cover > 0) {
    DrawList fade(output);
    fade.addRect(0, 0, output.width, output.height, {0, 0, 0, cover});
    appendRun(fade.runs().front());
  }
}

void WebGlRenderer::appendRun(const DrawList::Run& run) {
  const GLuint texture = run.texture ? textures_.get(run.texture) : white_;
  if (!texture) return;
  for (const DrawList::Quad& quad : run.quads) appendQuad(quad);
  flush(texture, run.blend);
}

// Two triangles: bottom left, bottom right, top right and bottom left, top right, top left.
void WebGlRenderer::appendQuad(const DrawList::Quad& quad) {
  // Corners 0 and 2 are the shared diagonal and go in twice, so a quad takes six vertices and no
  // index buffer.
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    const DrawList::Point at = quad.corners[corner];
    const DrawList::Point picture = quad.texture[corner];
    vertices_.push_back({at.x, at.y, picture.x, picture.y, quad.color});
  }
}

// Straight alpha: the source is weighed by its alpha in both blending modes; an
// opaque run covers what is beneath without blending.
void WebGlRenderer::flush(GLuint texture, DrawList::Blend blend) {
  if (vertices_.empty()) return;
  // Bound here rather than earlier, because fetching a picture may upload it and leave another
  // texture bound.
  glBindTexture(GL_TEXTURE_2D, texture);
  if (blend == DrawList::Blend::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // With a source alpha of 0.5, both modes add half the source colour; additive keeps all of
    // what is beneath, the other mode half of it.
    glBlendFunc(GL_SRC_ALPHA, blend == DrawList::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }
  // Replaces the buffer's whole contents for each run, so its size follows the run and draws
  // already issued keep their vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  constexpr GLsizei kStride = sizeof(Vertex);
  glEnableVertexAttribArray(position_);
  glVertexAttribPointer(position_, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(uv_);
  glVertexAttribPointer(uv_, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(color_);
  // Normalised: bytes from 0 to 255 reach the shader as 0 to 1, so 255 leaves a texel's channel
  // unchanged.
  glVertexAttribPointer(color_, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // Must be emptied, or the next run would draw these quads again with its own texture; the vector
  // keeps its capacity for reuse.
  vertices_.clear();
}
