# The game is split into a few static libraries so that one subsystem and its tests
# build without the others:
#   bh_leveldata  the level content of src/levels: paths, sites, grids, board stones, wave scripts,
#                 with the random generator they draw from (no window, no GL; the asset
#                 generator uses it too)
#   bh_platform   the SDL layer: window, GL context, clock, message boxes, events, audio output
#   bh_diag       the error report
#   bh_graphics   renderer, textures, atlas registry, sprites and fonts
#   bh_audio      sound effects and music
#   bh_game       the object model, the hub and the game's lists, screens, saves, the
#                 application (everything else)

set(BH_SRC ${CMAKE_SOURCE_DIR}/src)

# A library whose folder is still empty builds from this one empty file.
set(BH_EMPTY ${CMAKE_BINARY_DIR}/bh_empty.cpp)
if(NOT EXISTS ${BH_EMPTY})
  file(WRITE ${BH_EMPTY} "")
endif()

function(bh_glob out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Level data: the files of src/levels and the generator of the object model they draw from.
bh_glob(LEVELDATA_SRC ${BH_SRC}/levels/*.cpp)
add_library(bh_leveldata STATIC ${LEVELDATA_SRC} ${BH_SRC}/objects/Random.cpp)
target_include_directories(bh_leveldata PUBLIC ${BH_SRC})

bh_glob(PLATFORM_SRC ${BH_SRC}/platform/*.cpp)
add_library(bh_platform STATIC ${PLATFORM_SRC})
target_include_directories(bh_platform PUBLIC ${BH_SRC})
target_link_libraries(bh_platform PUBLIC PkgConfig::SDL2 PkgConfig::X11 OpenGL::GL PkgConfig::PNG Threads::Threads)

bh_glob(DIAG_SRC ${BH_SRC}/diag/*.cpp)
add_library(bh_diag STATIC ${DIAG_SRC} ${BH_EMPTY})
target_link_libraries(bh_diag PUBLIC bh_platform)

bh_glob(GRAPHICS_SRC ${BH_SRC}/graphics/*.cpp)
add_library(bh_graphics STATIC ${GRAPHICS_SRC} ${BH_EMPTY})
target_link_libraries(bh_graphics PUBLIC bh_platform PkgConfig::PNG PkgConfig::TINYXML OpenGL::GL)

bh_glob(AUDIO_SRC ${BH_SRC}/audio/*.cpp)
add_library(bh_audio STATIC ${AUDIO_SRC} ${BH_EMPTY})
target_link_libraries(bh_audio PUBLIC bh_platform bh_diag PkgConfig::MPG123)

bh_glob(GAME_SRC
  ${BH_SRC}/app/*.cpp ${BH_SRC}/objects/*.cpp ${BH_SRC}/game/*.cpp ${BH_SRC}/screens/*.cpp
  ${BH_SRC}/save/*.cpp)
list(FILTER GAME_SRC EXCLUDE REGEX "/objects/Random\\.cpp$")
add_library(bh_game STATIC ${GAME_SRC})
target_link_libraries(bh_game PUBLIC bh_graphics bh_audio bh_diag bh_platform bh_leveldata)
