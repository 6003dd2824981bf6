// Which SDL renderer draws into the window (internal). A machine with a graphics card gets its
// accelerated renderer with vsync; a machine without one gets SDL's own software renderer straight to
// the window, which costs far less than OpenGL rasterised on the processor (that spreads every frame
// over a dozen threads). A named driver forces one.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

// A renderer for `window`: `choice` "" or "auto" picks as above, otherwise an SDL render driver name
// ("software", "opengl", "opengles2", ...); a name that cannot start is logged and the pick falls
// back to automatic. Null when no renderer starts at all.
SDL_Renderer* createWindowRenderer(SDL_Window* window, const std::string& choice);

// True for the names OpenGL drivers give themselves when they draw on the processor.
bool isSoftwareGlName(const std::string& glRenderer);

}  // namespace eng
