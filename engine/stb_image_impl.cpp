// The one translation unit that compiles the stb_image picture decoder for the
// engine; engine/Texture.cpp uses it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
