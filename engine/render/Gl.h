#pragma once

// Desktop GL 3.3 core through libepoxy; in the browser WebGL 2, reached through the GLES 3.0 headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
