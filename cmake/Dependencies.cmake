# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
if(LONGSHOT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LONGSHOT_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Platform libraries the engine keeps to itself: game code never includes their headers.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet>=3.24)
# GL: libepoxy loads desktop GL; the browser's WebGL 2 is emscripten's own GLES 3 headers and library.
add_library(longshot_gl INTERFACE)
if(EMSCRIPTEN)
  target_link_options(longshot_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
else()
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  target_link_libraries(longshot_gl INTERFACE PkgConfig::EPOXY)
endif()
find_package(SDL2 REQUIRED CONFIG)

# Debian's Recast/Detour ships headers and libraries but no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(longshot_recast INTERFACE)
target_include_directories(longshot_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${part}_LIBRARY ${part} REQUIRED)
  target_link_libraries(longshot_recast INTERFACE ${RECAST_${part}_LIBRARY})
endforeach()

# stb is header-only; one engine source defines the implementations.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
add_library(longshot_stb INTERFACE)
target_include_directories(longshot_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
