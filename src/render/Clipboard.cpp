/*
 * Hands the text to SDL's clipboard and turns its zero-for-success result into true.
 */
#include "render/Clipboard.h"

#include <SDL.h>

namespace render {

bool Clipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace render
