// The one place the stb libraries' implementations are compiled.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <stb_image.h>
#include <stb_image_write.h>
