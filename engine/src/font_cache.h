// The engine's font caches (internal): bitmap fonts by file, the system face by pixel size.
#pragma once

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The bundled Japanese face at a pixel size (opened once); null when it cannot be opened (logged).
TTF_Font* systemFont(int pixelSize);
// Closes every system face.
void clearSystemFonts();
// Forgets every parsed bitmap font.
void clearBMFontCache();

}  // namespace eng
