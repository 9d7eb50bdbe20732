// Mesa, LLVM's JIT and the X libraries keep allocations for the life of the
// process; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa\n"
         "leak:libGL.so\n"
         "leak:libEGL\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libdbus\n"
         "leak:libSDL2\n"
         "leak:libglapi\n"
         // the sanitizer's own type cache, filled from the drivers' frames
         "leak:libubsan\n";
}

