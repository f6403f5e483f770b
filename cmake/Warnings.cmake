# Warnings and sanitizers for the project's own targets (never for third-party code).
add_library(longshot_options INTERFACE)
target_compile_options(longshot_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
if(LONGSHOT_WERROR)
  target_compile_options(longshot_options INTERFACE -Werror)
endif()
if(LONGSHOT_SANITIZE)
  target_compile_options(longshot_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(longshot_options INTERFACE -fsanitize=address,undefined)
endif()
if(LONGSHOT_FUZZ)
  # Coverage for libFuzzer in the project's code; the fuzz targets link the fuzzer's own main.
  target_compile_options(longshot_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(longshot_options INTERFACE -fsanitize=address,undefined)
endif()
