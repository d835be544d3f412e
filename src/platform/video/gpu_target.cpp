#include "platform/video/gpu_target.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <SDL_opengl.h>
#include <fmt/format.h>

namespace trellway {

struct GpuTarget::Gl {
  decltype(&glViewport) Viewport = nullptr;
  decltype(&glScissor) Scissor = nullptr;
  decltype(&glEnable) Enable = nullptr;
  decltype(&glDisable) Disable = nullptr;
  decltype(&glBlendFunc) BlendFunc = nullptr;
  decltype(&glClearColor) ClearColor = nullptr;
  decltype(&glClear) ClearBuffer = nullptr;
  decltype(&glDrawArrays) DrawArrays = nullptr;
  decltype(&glGenTextures) GenTextures = nullptr;
  decltype(&glDeleteTextures) DeleteTextures = nullptr;
  decltype(&glBindTexture) BindTexture = nullptr;
  decltype(&glTexParameteri) TexParameteri = nullptr;
  decltype(&glTexImage2D) TexImage2D = nullptr;
  decltype(&glTexSubImage2D) TexSubImage2D = nullptr;
  decltype(&glPixelStorei) PixelStorei = nullptr;
  PFNGLCREATESHADERPROC CreateShader = nullptr;
  PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
  PFNGLCOMPILESHADERPROC CompileShader = nullptr;
  PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
  PFNGLDELETESHADERPROC DeleteShader = nullptr;
  PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
  PFNGLATTACHSHADERPROC AttachShader = nullptr;
  PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
  PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
  PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
  PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
  PFNGLUSEPROGRAMPROC UseProgram = nullptr;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
  PFNGLUNIFORM2FPROC Uniform2f = nullptr;
  PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
  PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
  // Without these there is no under-layer.
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;

  // The texture bound, so that a texture's own writes and the target's drawing bind only on a change.
  GLuint bound = 0;

  // The name of the first function that the context lacks, or null.
  const char* Load();
  bool HasFramebuffers() const {
    return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D && CheckFramebufferStatus;
  }
  void Bind(GLuint texture) {
    if (texture == bound) return;
    BindTexture(GL_TEXTURE_2D, texture);
    bound = texture;
  }
};

const char* GpuTarget::Gl::Load() {
  const char* missing = nullptr;
  const auto find = [&](auto& function, const char* name, bool needed = true) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
    if (!function && needed && !missing) missing = name;
  };
  find(Viewport, "glViewport");
  find(Scissor, "glScissor");
  find(Enable, "glEnable");
  find(Disable, "glDisable");
  find(BlendFunc, "glBlendFunc");
  find(ClearColor, "glClearColor");
  find(ClearBuffer, "glClear");
  find(DrawArrays, "glDrawArrays");
  find(GenTextures, "glGenTextures");
  find(DeleteTextures, "glDeleteTextures");
  find(BindTexture, "glBindTexture");
  find(TexParameteri, "glTexParameteri");
  find(TexImage2D, "glTexImage2D");
  find(TexSubImage2D, "glTexSubImage2D");
  find(PixelStorei, "glPixelStorei");
  find(CreateShader, "glCreateShader");
  find(ShaderSource, "glShaderSource");
  find(CompileShader, "glCompileShader");
  find(GetShaderiv, "glGetShaderiv");
  find(GetShaderInfoLog, "glGetShaderInfoLog");
  find(DeleteShader, "glDeleteShader");
  find(CreateProgram, "glCreateProgram");
  find(AttachShader, "glAttachShader");
  find(BindAttribLocation, "glBindAttribLocation");
  find(LinkProgram, "glLinkProgram");
  find(GetProgramiv, "glGetProgramiv");
  find(GetProgramInfoLog, "glGetProgramInfoLog");
  find(UseProgram, "glUseProgram");
  find(GetUniformLocation, "glGetUniformLocation");
  find(Uniform2f, "glUniform2f");
  find(EnableVertexAttribArray, "glEnableVertexAttribArray");
  find(VertexAttribPointer, "glVertexAttribPointer");
  find(GenFramebuffers, "glGenFramebuffers", false);
  find(DeleteFramebuffers, "glDeleteFramebuffers", false);
  find(BindFramebuffer, "glBindFramebuffer", false);
  find(FramebufferTexture2D, "glFramebufferTexture2D", false);
  find(CheckFramebufferStatus, "glCheckFramebufferStatus", false);
  return missing;
}

namespace {

constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

// Each copy to the screen waits for the display, which costs the game about what the display spends copying this many
// more pixels.
constexpr long kPixelsOfACopy = 1L << 16;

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
  std::array<char, 1024> log{};
  infoLog(object, log.size(), nullptr, log.data());
  return log.data();
}

GLuint Compile(const GpuTarget::Gl& gl, GLenum type, const char* source) {
  const GLuint shader = gl.CreateShader(type);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint compiled = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = LogOf(gl.GetShaderInfoLog, shader);
    gl.DeleteShader(shader);
    throw std::runtime_error(fmt::format("cannot draw on this display: a shader does not compile: {}", log));
  }
  return shader;
}

GLuint Link(const GpuTarget::Gl& gl, const char* fragmentSource) {
  const GLuint program = gl.CreateProgram();
  const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource);
  gl.AttachShader(program, vertex);
  gl.AttachShader(program, fragment);
  gl.BindAttribLocation(program, kPosition, "position");
  gl.BindAttribLocation(program, kColor, "color");
  gl.BindAttribLocation(program, kUv, "uv");
  gl.LinkProgram(program);
  // The program keeps them.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint linked = GL_FALSE;
  gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw std::runtime_error(
        fmt::format("cannot draw on this display: a shader does not link: {}", LogOf(gl.GetProgramInfoLog, program)));
  }
  return program;
}

// Stored in the order of the window's own pixels, which lets software GL copy and filter them fastest; written as RGBA.
void Allocate(GpuTarget::Gl& gl, GLuint texture, int width, int height, GLint filter) {
  gl.Bind(texture);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

struct GpuTexture : Texture {
  explicit GpuTexture(GpuTarget::Gl& gl) : gl(gl) { gl.GenTextures(1, &id); }
  ~GpuTexture() override {
    if (gl.bound == id) gl.bound = 0;
    gl.DeleteTextures(1, &id);
  }
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  void Write(const SDL_Rect& area, const void* rgba, int pitch) override {
    gl.Bind(id);
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.w, area.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  GpuTarget::Gl& gl;
  GLuint id = 0;
};

}  // namespace

bool SharedShading::Shared(long shaded, long screen) {
  smallFrames = shaded * kSmallShare <= screen ? std::min(smallFrames + 1, kSmallFrames) : 0;
  return smallFrames == kSmallFrames;
}

void JoinForCopying(std::vector<SDL_Rect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
        SDL_Rect both;
        SDL_UnionRect(&areas[i], &areas[j], &both);
        if (PixelsOf(both) - PixelsOf(areas[i]) - PixelsOf(areas[j]) > kPixelsOfACopy) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

GpuTarget::GpuTarget(SDL_Window* window) : window(window), gl(std::make_unique<Gl>()) {
  context = SDL_GL_CreateContext(window);
  if (!context) throw std::runtime_error(fmt::format("cannot draw on this display: {}", SDL_GetError()));
  try {
    if (const char* missing = gl->Load()) {
      throw std::runtime_error(fmt::format("cannot draw on this display: its OpenGL has no {}", missing));
    }
    for (std::size_t i = 0; i < std::size(programs); ++i) {
      programs[i] = Link(*gl, kFragmentShaders[i]);
      toClip[i] = gl->GetUniformLocation(programs[i], "toClip");
    }
  } catch (...) {
    SDL_GL_DeleteContext(context);
    throw;
  }
  // Frames are paced by the game, not by the display.
  SDL_GL_SetSwapInterval(0);
  gl->UseProgram(programs[static_cast<int>(shading)]);
  gl->Enable(GL_SCISSOR_TEST);
  gl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl->ClearColor(0, 0, 0, 1);
  for (const GLuint attribute : {kPosition, kColor, kUv}) gl->EnableVertexAttribArray(attribute);
  hasUnderLayer = gl->HasFramebuffers();
  copy = FindSubBufferCopy();
  if (!copy.currentDrawable) copy = {};
  // Its threads start with the context.
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with("llvmpipe-")) shadingThreads.push_back(static_cast<pid_t>(std::stol(task.path().filename())));
  }
  if (sched_getaffinity(0, sizeof allCores, &allCores) != 0) shadingThreads.clear();
}

GpuTarget::~GpuTarget() {
  if (underFramebuffer) gl->DeleteFramebuffers(1, &underFramebuffer);
  if (underLayer) gl->DeleteTextures(1, &underLayer);
  SDL_GL_DeleteContext(context);
}

void GpuTarget::PlaceShading(const SDL_Point& size) {
  const long pixels = std::exchange(shadedPixels, 0);
  if (shadingThreads.empty()) return;
  const bool shared = sharing.Shared(pixels, long{size.x} * size.y);
  if (shared == shadingShared) return;
  // The core that the game's thread is on as they begin to share it. They keep to it: the system moves the game's
  // thread between two cores from frame to frame while they wait for it, and following it moved them all each frame.
  const int core = shared ? sched_getcpu() : -1;
  cpu_set_t cores = allCores;
  if (shared) {
    if (core < 0) return;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
  }
  for (const pid_t thread : shadingThreads) sched_setaffinity(thread, sizeof cores, &cores);
  shadingShared = shared;
}

void GpuTarget::DrawUnder(bool under) {
  if (!hasUnderLayer) return;
  if (!under) {
    if (drawingUnder) gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
    drawingUnder = false;
    return;
  }
  const SDL_Point size = Size();
  if (!underLayer || size.x != underSize.x || size.y != underSize.y) {
    if (!underLayer) gl->GenTextures(1, &underLayer);
    if (!underFramebuffer) gl->GenFramebuffers(1, &underFramebuffer);
    // Copied pixel for pixel, never blended.
    Allocate(*gl, underLayer, size.x, size.y, GL_NEAREST);
    gl->BindFramebuffer(GL_FRAMEBUFFER, underFramebuffer);
    gl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, underLayer, 0);
    underSize = size;
    if (gl->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // The renderer then draws whole frames, as on a display without the layer.
      gl->BindFramebuffer(GL_FRAMEBUFFER, 0);
      hasUnderLayer = false;
      return;
    }
  } else {
    gl->BindFramebuffer(GL_FRAMEBUFFER, underFramebuffer);
  }
  drawingUnder = true;
}

void GpuTarget::CopyUnder(const SDL_Rect& area) {
  if (!underLayer || drawingUnder) return;
  shadedPixels += PixelsOf(area);
  const SDL_Point size = Size();
  // The layer was drawn as the window is, its rows from the bottom.
  const auto corner = [&](int x, int y) {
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

GpuTarget::SubBufferCopy GpuTarget::FindSubBufferCopy() {
  constexpr int kScreenAttribute = 0x800c;  // Of a context.
  const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
  const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
  const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
  const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
  if (!currentDisplay || !currentContext || !queryContext || !extensions) return {};
  void* display = currentDisplay();
  void* context = currentContext();
  int screen = 0;
  if (!display || !context || queryContext(display, context, kScreenAttribute, &screen) != 0) return {};
  const char* names = extensions(display, screen);
  const auto offers = [&](std::string_view extension) {
    return names && std::string_view(names).find(extension) != std::string_view::npos;
  };
  if (!offers("GLX_MESA_copy_sub_buffer")) return {};
  return {.currentDisplay = currentDisplay,
          .currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable")),
          .subBuffer = reinterpret_cast<decltype(SubBufferCopy::subBuffer)>(find("glXCopySubBufferMESA"))};
}

SDL_Point GpuTarget::Size() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

std::unique_ptr<Texture> GpuTarget::CreateTexture(int width, int height) {
  auto texture = std::make_unique<GpuTexture>(*gl);
  Allocate(*gl, texture->id, width, height, GL_LINEAR);
  return texture;
}

void GpuTarget::Prepare(Shading next, unsigned texture, bool blended, const SDL_Rect& clip) {
  const SDL_Point size = Size();
  if (size.x != aimedSize.x || size.y != aimedSize.y) {
    gl->Viewport(0, 0, size.x, size.y);
    for (std::size_t i = 0; i < std::size(programs); ++i) {
      gl->UseProgram(programs[i]);
      gl->Uniform2f(toClip[i], 2.0F / static_cast<float>(size.x), -2.0F / static_cast<float>(size.y));
    }
    gl->UseProgram(programs[static_cast<int>(shading)]);
    aimedSize = size;
    // Its rows count from the bottom.
    scissor = {};
  }
  if (next != shading) {
    gl->UseProgram(programs[static_cast<int>(next)]);
    shading = next;
  }
  if (texture) gl->Bind(texture);
  if (blended != blending) {
    if (blended) {
      gl->Enable(GL_BLEND);
    } else {
      gl->Disable(GL_BLEND);
    }
    blending = blended;
  }
  if (!SDL_RectEquals(&clip, &scissor)) {
    gl->Scissor(clip.x, size.y - clip.y - clip.h, clip.w, clip.h);
    scissor = clip;
  }
}

void GpuTarget::DrawTriangles(std::span<const SDL_Vertex> vertices) {
  // Software GL finds upright rectangles, which it fills fastest, among triangles listed in full, not among indexed
  // ones.
  triangles.clear();
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    for (const int corner : kQuadTriangles) triangles.push_back(vertices[first + corner]);
  }
  constexpr GLsizei kStride = sizeof(SDL_Vertex);
  gl->VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &triangles.front().position);
  gl->VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &triangles.front().color);
  gl->VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, &triangles.front().tex_coord);
  gl->DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void GpuTarget::Clear(const SDL_Rect& area) {
  shadedPixels += PixelsOf(area);
  Prepare(shading, 0, blending, area);
  gl->ClearBuffer(GL_COLOR_BUFFER_BIT);
}

void GpuTarget::Present(std::span<const SDL_Rect> changed) {
  const SDL_Point size = Size();
  PlaceShading(size);
  if (size.x != shownSize.x || size.y != shownSize.y) {
    shownSize = size;
    sizeSettling = kSwapsAfterResizing;
  }
  if (!copy.subBuffer || sizeSettling > 0) {
    SDL_GL_SwapWindow(window);
    keepsPixels = false;
    sizeSettling = std::max(sizeSettling - 1, 0);
    return;
  }
  void* display = copy.currentDisplay();
  const unsigned long drawable = copy.currentDrawable();
  shown.assign(changed.begin(), changed.end());
  JoinForCopying(shown);
  // From the bottom left.
  for (const SDL_Rect& area : shown)
    copy.subBuffer(display, drawable, area.x, size.y - area.y - area.h, area.w, area.h);
  keepsPixels = true;
}

void GpuTarget::DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                          bool opaque) {
  if (vertices.size() < 4) return;
  shadedPixels += ShadedPixelsOf(vertices, clip);
  // Without blending, software GL skips reading the pixels below, and drops what a fully covered tile had queued.
  const auto* handle = static_cast<const GpuTexture*>(texture);
  Prepare(handle ? Shading::Tinted : Shading::Plain, handle ? handle->id : 0, !opaque, clip);
  DrawTriangles(vertices);
}

}  // namespace trellway
