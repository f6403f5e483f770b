# Layers whose includes the build checks. Every layer's headers are reached as "<root>/<folder>/X.h"
# through a folder of its own in the build tree that holds a link to the sources, so a file sees only the
# layers its library links: an include against the graph fails to compile.
set(LONGSHOT_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# Makes `include_dir`/`link_path` a link to `target_path` (a folder or a file of the sources).
function(longshot_layer_link include_dir link_path target_path)
  get_filename_component(parent ${include_dir}/${link_path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # Made anew at every configure, so a moved checkout never builds against stale links.
  file(REMOVE ${include_dir}/${link_path})
  file(CREATE_LINK ${target_path} ${include_dir}/${link_path} SYMBOLIC)
endfunction()

# longshot_game_layer(NAME folder DEPENDS layer...): the library longshot_game_<folder> from the sources
# in game/<folder>, which may include its own headers and those of the layers it depends on.
function(longshot_game_layer)
  cmake_parse_arguments(LAYER "" "NAME" "DEPENDS" ${ARGN})
  set(folder ${CMAKE_SOURCE_DIR}/game/${LAYER_NAME})
  set(target longshot_game_${LAYER_NAME})
  set(include_dir ${LONGSHOT_LAYER_ROOT}/game_${LAYER_NAME})
  longshot_layer_link(${include_dir} game/${LAYER_NAME} ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(depends)
  foreach(dependency ${LAYER_DEPENDS})
    list(APPEND depends longshot_game_${dependency})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC longshot_engine ${depends})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE longshot_engine ${depends})
  endif()
endfunction()
