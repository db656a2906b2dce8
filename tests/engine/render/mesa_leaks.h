#pragma once
// Mesa's software rasteriser keeps worker threads and JIT buffers that can still be in flight
// when a test process exits; the leak checker must not blame the renderer for them. Included
// by exactly one file of each GL test program.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgallium\nleak:libLLVM\nleak:swrast_dri\nleak:libEGL_mesa\nleak:libglapi\n"
         "leak:libGLX_mesa\nleak:libdrm\n";
}
