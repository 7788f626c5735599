// Preloaded into a program, this ends it as soon as its first frame is on the screen.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) { // NOLINT(readability-identifier-naming)
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    _exit(0);
}
