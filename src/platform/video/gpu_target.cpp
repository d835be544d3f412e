/*
 * Draws tinted and textured quads into an SDL window with OpenGL, using one small shader program
 * for each way of shading. DrawQuads, Clear and CopyUnder go through Prepare, which compares what
 * they need with the state last set and changes GL only where the two differ, so code that touches
 * that state must keep the remembered values in step. DrawUnder turns drawing towards a texture of
 * the window's size, and CopyUnder copies from it once drawing is back in the window. Present ends
 * the frame with a swap or a partial copy, and passes on the count of shaded pixels.
 */
#include "platform/video/gpu_target.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/diagnostics/log.h"
#include "platform/video/rectangles.h"

namespace trellway {

// Skipping a bind is right only while `bound` matches what GL has bound, so textures are bound
// through Bind alone.
struct GpuTarget::Binding {
  GLuint bound = 0;

  void Bind(GLuint texture) {
    if (texture == bound) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    bound = texture;
  }
};

namespace {

// Splits a quad along the diagonal from corner 0 to corner 2, so its corners must be listed in
// order around its edge.
constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

// Shaders from this version on, and drawing into textures from this one on or with the extension.
constexpr int kLeastVersion = 20;
// Versions are counted as epoxy does, ten times the major number plus the minor: 21 is OpenGL 2.1.
constexpr int kLeastVersionOfFramebuffers = 30;
constexpr const char* kFramebuffers = "GL_ARB_framebuffer_object";

enum Attribute : GLuint { kPosition, kColor, kUv };

// Positions in pixels of the target, with y down.
constexpr const char* kVertexShader = R"(#version 110
uniform vec2 toClip;
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
varying vec4 tint;
varying vec2 at;
void main() {
  gl_Position = vec4(position * toClip + vec2(-1.0, 1.0), 0.0, 1.0);
  tint = color;
  at = uv;
}
)";

// Software GL runs shaders this plain on its fastest paths.
constexpr const char* kFragmentShaders[] = {
    R"(#version 110
uniform sampler2D picture;
varying vec4 tint;
varying vec2 at;
void main() { gl_FragColor = texture2D(picture, at) * tint; }
)",
    R"(#version 110
varying vec4 tint;
void main() { gl_FragColor = tint; }
)",
    R"(#version 110
uniform sampler2D picture;
varying vec2 at;
void main() { gl_FragColor = texture2D(picture, at); }
)"};

// What the driver says of a shader or a program that failed.
template <class InfoLog>
std::string LogOf(InfoLog infoLog, GLuint object) {
  // Zeroed, so that a driver which writes nothing leaves an empty string. A longer log is cut to
  // 1023 characters and its terminator.
  std::array<char, 1024> log{};
  infoLog(object, log.size(), nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    // Read before the shader is deleted, as its log goes with it.
    const std::string log = LogOf(glGetShaderInfoLog, shader);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("cannot draw on this display: a shader does not compile: {}", log));
  }
  return shader;
}

GLuint Link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect at linking, so they are bound before it. Sharing them between the
  // programs lets one set of vertex arrays serve whichever program is in use.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kColor, "color");
  glBindAttribLocation(program, kUv, "uv");
  glLinkProgram(program);
  // The program keeps them.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw std::runtime_error(
        fmt::format("cannot draw on this display: a shader does not link: {}", LogOf(glGetProgramInfoLog, program)));
  }
  return program;
}

// Stored in the order of the window's own pixels, which lets software GL copy and filter them fastest; written as RGBA.
void Allocate(GpuTarget::Binding& binding, GLuint texture, int width, int height, GLint filter) {
  binding.Bind(texture);
  // GL's default minifying filter expects mipmaps. With level 0 alone, the texture would count as
  // incomplete until this is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Keeps linear filtering at one edge from mixing in pixels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The null pointer reserves storage without filling it, so the pixels are undefined until they
  // are written or drawn.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

// Refers to the target's Binding, and its GL calls need the target's context, so a texture must be
// destroyed before the target that made it.
struct GpuTexture : Texture {
  explicit GpuTexture(GpuTarget::Binding& binding) : binding(binding) { glGenTextures(1, &id); }
  ~GpuTexture() override {
    // GL unbinds a deleted texture and may give its number to a new one. If the old number stayed
    // in `bound`, Bind would skip binding the new texture.
    if (binding.bound == id) binding.bound = 0;
    glDeleteTextures(1, &id);
  }
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  void Write(const SDL_Rect& area, const void* rgba, int pitch) override {
    binding.Bind(id);
    // GL counts the row length in pixels and `pitch` is in bytes: a pitch of 1024 gives 256. The
    // pitch must therefore be a multiple of 4.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.w, area.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The row length is state of the context, not of the texture, so it goes back to 0, which
    // means rows as wide as the area written.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  GpuTarget::Binding& binding;
  GLuint id = 0;
};

}  // namespace

GpuTarget::GpuTarget(SDL_Window* window) : window(window), binding(std::make_unique<Binding>()) {
  context = SDL_GL_CreateContext(window);
  if (!context) throw std::runtime_error(fmt::format("cannot draw on this display: {}", SDL_GetError()));
  try {
    if (const int version = epoxy_gl_version(); version < kLeastVersion) {
      throw std::runtime_error(fmt::format("cannot draw on this display: its OpenGL is version {}.{}, older than {}.{}",
                                           version / 10, version % 10, kLeastVersion / 10, kLeastVersion % 10));
    }
    // The order of kFragmentShaders must match that of the Shading values, which index `programs`
    // and `toClip`. The sampler is left at its initial 0, the texture unit that is active by
    // default.
    for (std::size_t i = 0; i < std::size(programs); ++i) {
      programs[i] = Link(kFragmentShaders[i]);
      toClip[i] = glGetUniformLocation(programs[i], "toClip");
    }
  } catch (...) {
    // The destructor does not run when a constructor throws, so the context is deleted here, along
    // with the programs made so far.
    SDL_GL_DeleteContext(context);
    throw;
  }
  // Frames are paced by the game, not by the display.
  if (SDL_GL_SetSwapInterval(0) != 0) LogInfo("frames may wait for the display: {}", SDL_GetError());
  // Brings GL in line with the initial value of `shading`, since Prepare would not set a program
  // it believes is in use.
  glUseProgram(programs[static_cast<int>(shading)]);
  glEnable(GL_SCISSOR_TEST);
  // Expects colours already multiplied by their alpha. A source with alpha 0 and some colour is
  // simply added to what lies below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  for (const GLuint attribute : {kPosition, kColor, kUv}) glEnableVertexAttribArray(attribute);
  hasUnderLayer = epoxy_gl_version() >= kLeastVersionOfFramebuffers || epoxy_has_gl_extension(kFramebuffers);
  if (!hasUnderLayer)
    LogInfo("the window redraws all that lies below what changes: its OpenGL lacks {}", kFramebuffers);
  partial.emplace();
  // Its threads start with the context.
  shadingThreads.emplace();
}

GpuTarget::~GpuTarget() {
  if (underFramebuffer) glDeleteFramebuffers(1, &underFramebuffer);
  if (underLayer) glDeleteTextures(1, &underLayer);
  SDL_GL_DeleteContext(context);
}

// Returns whether drawing now goes into the layer. Passing false returns it to the window, where
// it must be before CopyUnder or the showing of a frame.
bool GpuTarget::DrawUnder(bool under) {
  if (!hasUnderLayer) return false;
  if (!under) {
    if (drawingUnder) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawingUnder = false;
    return false;
  }
  const SDL_Point size = Size();
  // Made on first use, and given new storage when the window's size changes, which discards what
  // the layer held. The texture and framebuffer names are kept.
  if (!underLayer || size.x != underSize.x || size.y != underSize.y) {
    if (!underLayer) glGenTextures(1, &underLayer);
    if (!underFramebuffer) glGenFramebuffers(1, &underFramebuffer);
    // Copied pixel for pixel, never blended.
    Allocate(*binding, underLayer, size.x, size.y, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, underFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, underLayer, 0);
    underSize = size;
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
      // The renderer then draws whole frames, as on a display without the layer.
      LogWarning(
          "the window redraws all that lies below what changes: its under-layer of {} x {} cannot be drawn "
          "into (status {:#x})",
          size.x, size.y, status);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // From here on KeepsUnderLayer says no, and later calls return at the first check without
      // trying again.
      hasUnderLayer = false;
      return false;
    }
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, underFramebuffer);
  }
  drawingUnder = true;
  return true;
}

void GpuTarget::CopyUnder(const SDL_Rect& area) {
  // Sampling a texture while drawing into it is undefined in GL, so nothing is copied while the
  // layer is the target.
  if (!underLayer || drawingUnder) return;
  shadedPixels += PixelsOf(area);
  const SDL_Point size = Size();
  // The layer was drawn as the window is, its rows from the bottom.
  const auto corner = [&](int x, int y) {
    // With a height of 600, y = 0 reads at v = 1 and y = 150 at v = 0.75. The Copied shader
    // ignores the colour.
    return SDL_Vertex{.position = {static_cast<float>(x), static_cast<float>(y)},
                      .color = {255, 255, 255, 255},
                      .tex_coord = {static_cast<float>(x) / static_cast<float>(size.x),
                                    1 - static_cast<float>(y) / static_cast<float>(size.y)}};
  };
  const int right = area.x + area.w;
  const int bottom = area.y + area.h;
  corners.assign({corner(area.x, bottom), corner(right, bottom), corner(right, area.y), corner(area.x, area.y)});
  Prepare(Shading::Copied, underLayer, false, area);
  DrawTriangles(corners);
}

SDL_Point GpuTarget::Size() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

std::unique_ptr<Texture> GpuTarget::CreateTexture(int width, int height) {
  auto texture = std::make_unique<GpuTexture>(*binding);
  Allocate(*binding, texture->id, width, height, GL_LINEAR);
  return texture;
}

// A `texture` of 0 leaves the binding alone, as the Plain shader and clearing read none. `clip` is
// in pixels with y down.
void GpuTarget::Prepare(Shading next, unsigned texture, bool blended, const SDL_Rect& clip) {
  const SDL_Point size = Size();
  if (size.x != aimedSize.x || size.y != aimedSize.y) {
    glViewport(0, 0, size.x, size.y);
    for (std::size_t i = 0; i < std::size(programs); ++i) {
      // glUniform2f sets the program in use, so each is used in turn, and the one that `shading`
      // names is put back afterwards. In a window 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0,
      // the middle.
      glUseProgram(programs[i]);
      glUniform2f(toClip[i], 2.0F / static_cast<float>(size.x), -2.0F / static_cast<float>(size.y));
    }
    glUseProgram(programs[static_cast<int>(shading)]);
    aimedSize = size;
    // Its rows count from the bottom.
    scissor = {};
  }
  if (next != shading) {
    glUseProgram(programs[static_cast<int>(next)]);
    shading = next;
  }
  if (texture) binding->Bind(texture);
  if (blended != blending) {
    if (blended) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    blending = blended;
  }
  if (!SDL_RectEquals(&clip, &scissor)) {
    // GL measures from the bottom: in a height of 600, a clip at y = 10 that is 20 high starts at
    // 570.
    glScissor(clip.x, size.y - clip.y - clip.h, clip.w, clip.h);
    scissor = clip;
  }
}

// Needs at least one whole quad, because it takes the address of the first triangle vertex.
// Vertices beyond the last group of four are ignored.
void GpuTarget::DrawTriangles(std::span<const SDL_Vertex> vertices) {
  // Software GL finds upright rectangles, which it fills fastest, among triangles listed in full, not among indexed
  // ones.
  triangles.clear();
  // Four corners become six vertices, so two quads give 12.
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    for (const int corner : kQuadTriangles) triangles.push_back(vertices[first + corner]);
  }
  constexpr GLsizei kStride = sizeof(SDL_Vertex);
  // These are addresses in `triangles` itself, not offsets in a GL buffer, so the vector must not
  // change before glDrawArrays has read it.
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &triangles.front().position);
  // GL_TRUE scales colour bytes from 0 to 255 into 0 to 1 for the shader.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &triangles.front().color);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, &triangles.front().tex_coord);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void GpuTarget::Clear(const SDL_Rect& area) {
  shadedPixels += PixelsOf(area);
  // Only the clip matters to glClear, which obeys the scissor but not blending, so the current
  // shading and blending are passed back unchanged.
  Prepare(shading, 0, blending, area);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GpuTarget::Present(std::span<const SDL_Rect> changed) {
  const SDL_Point size = Size();
  // The exchange also starts the next frame's count at 0.
  shadingThreads->AfterFrame(std::exchange(shadedPixels, 0), long{size.x} * size.y);
  // `shownSize` starts at zero, so the first frame counts as a resize too. A resize makes this
  // frame and the 24 after it swap, and a further change starts the count again.
  if (size.x != shownSize.x || size.y != shownSize.y) {
    shownSize = size;
    sizeSettling = kSwapsAfterResizing;
  }
  if (!partial->Available() || sizeSettling > 0) {
    SDL_GL_SwapWindow(window);
    // After a swap the contents of the back buffer are undefined, so the next frame cannot build
    // on them.
    keepsPixels = false;
    sizeSettling = std::max(sizeSettling - 1, 0);
    return;
  }
  partial->Show(changed, size.y);
  keepsPixels = true;
}

void GpuTarget::DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                          bool opaque) {
  // DrawTriangles cannot take an empty list.
  if (vertices.size() < 4) return;
  shadedPixels += ShadedPixelsOf(vertices, clip);
  // Without blending, software GL skips reading the pixels below, and drops what a fully covered tile had queued.
  const auto* handle = static_cast<const GpuTexture*>(texture);
  Prepare(handle ? Shading::Tinted : Shading::Plain, handle ? handle->id : 0, !opaque, clip);
  DrawTriangles(vertices);
}

}  // namespace trellway
