// Mesa's EGL and software-rasteriser drivers keep a few allocations until the process ends and
// are unloaded before the leak checker looks, which then cannot say whose they were. Loading
// them for good first lets the checker name them, and these suppressions skip them. Every
// program that can open GL (the game, whose screenshot command does so headless too, the render
// tests, the script fuzzer) links this through the app's part; only the sanitizer builds
// preload, and only they read the suppressions.
#if defined(__SANITIZE_ADDRESS__)
#define ND_KEEP_GL_DRIVERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ND_KEEP_GL_DRIVERS 1
#endif
#endif

#ifdef ND_KEEP_GL_DRIVERS
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriversKept = [] {
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0",
                            "libgbm.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libglapi.so\nleak:libgbm.so\n"
           "leak:libEGL.so\nleak:libGLESv2.so\n";
}

#endif  // ND_KEEP_GL_DRIVERS
