# The browser build: emscripten from the toolchain root that scripts/web makes, with the libraries it
# built from Debian's sources under /opt/web. Only used inside that root.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(LONGSHOT_WEB_PREFIX /opt/web)
list(APPEND CMAKE_FIND_ROOT_PATH ${LONGSHOT_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${LONGSHOT_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${LONGSHOT_WEB_PREFIX}/lib/pkgconfig:${LONGSHOT_WEB_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Threads (the navmesh bakes, the atlas helpers) are web workers over shared memory; exceptions are
# the engine's error path (a missing service), so they are native wasm exceptions.
set(CMAKE_C_FLAGS_INIT "-pthread -fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-pthread -fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread -fwasm-exceptions")
