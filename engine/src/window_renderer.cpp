#include "window_renderer.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace eng {
namespace {

constexpr Uint32 kFlags = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;

int driverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

// The OpenGL renderer string of the context an OpenGL renderer made current ("" when not OpenGL).
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

SDL_Renderer* createSoftware(SDL_Window* window) {
  // The window's own X framebuffer, not a texture of a hidden OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int index = driverIndex("software");
  return index < 0 ? nullptr : SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

void logChosen(SDL_Renderer* renderer, const char* why) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
    log("renderer %s%s (%s)", info.name,
        (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE) ? " with vsync" : "", why);
}

// A graphics device the kernel knows of: without one OpenGL can only draw on the processor, and
// merely starting it would leave a dozen idle rasteriser threads and their memory behind.
bool hasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool isSoftwareGlName(const std::string& glRenderer) {
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (glRenderer.find(word) != std::string::npos) return true;
  return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, const std::string& choice) {
  if (!choice.empty() && choice != "auto") {
    int index = driverIndex(choice);
    SDL_Renderer* forced = nullptr;
    if (choice == "software") forced = createSoftware(window);
    else if (index >= 0) forced = SDL_CreateRenderer(window, index, kFlags);
    if (forced) {
      logChosen(forced, "asked for");
      return forced;
    }
    log("renderer %s cannot start here (%s); choosing one", choice.c_str(), index < 0 ? "no such driver" : SDL_GetError());
  }
  SDL_Renderer* renderer = hasGraphicsDevice() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | kFlags) : nullptr;
  if (renderer) {
    std::string gl = glRendererName(renderer);
    if (!isSoftwareGlName(gl)) {
      logChosen(renderer, "accelerated");
      return renderer;
    }
    // OpenGL on the processor: SDL's own software renderer draws the same pictures for less.
    SDL_DestroyRenderer(renderer);
    log("OpenGL draws on the processor here (%s)", gl.c_str());
  }
  renderer = createSoftware(window);
  if (renderer) logChosen(renderer, "no graphics card");
  return renderer;
}

}  // namespace eng
