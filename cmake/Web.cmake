# The browser build (preset web, emscripten): the libraries the desktop takes from Debian's
# packages are compiled here from third_party/ (scripts/setup-web.sh unpacks them), and the
# header-only ones are read from Debian's packages through a folder of their own, so that the
# host's C library headers never mix with the browser's.
set(ND_THIRD_PARTY ${CMAKE_SOURCE_DIR}/third_party)
foreach(lib bullet recastnavigation SDL2)
  if(NOT EXISTS ${ND_THIRD_PARTY}/${lib}/.version)
    message(FATAL_ERROR "third_party/${lib} is missing: run scripts/setup-web.sh")
  endif()
endforeach()

# glm, nlohmann/json and stb from Debian's packages, seen through links of their own.
set(ND_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${ND_WEB_HEADERS})
foreach(dir glm nlohmann stb)
  if(NOT EXISTS ${ND_WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${ND_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
# <SDL2/SDL.h> as on the desktop: SDL's build writes its headers to include/ (below).
if(NOT EXISTS ${ND_WEB_HEADERS}/SDL2)
  file(CREATE_LINK ${CMAKE_BINARY_DIR}/third_party/SDL2/include ${ND_WEB_HEADERS}/SDL2 SYMBOLIC)
endif()
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include ${ND_WEB_HEADERS})
# Coroutines through web/include/coroutine: the compiler finds them under std::experimental and
# says so at every co_await.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# Bullet: its own one-file builds of the three parts the game uses.
add_library(nd_web_bullet STATIC
  ${ND_THIRD_PARTY}/bullet/src/btLinearMathAll.cpp
  ${ND_THIRD_PARTY}/bullet/src/btBulletCollisionAll.cpp
  ${ND_THIRD_PARTY}/bullet/src/btBulletDynamicsAll.cpp)
target_include_directories(nd_web_bullet SYSTEM PUBLIC ${ND_THIRD_PARTY}/bullet/src)
target_compile_options(nd_web_bullet PRIVATE -w)
set(BULLET_INCLUDE_DIRS ${ND_THIRD_PARTY}/bullet/src)
set(BULLET_LIBRARIES nd_web_bullet)

# Recast/Detour.
file(GLOB ND_WEB_RECAST_SOURCES
  ${ND_THIRD_PARTY}/recastnavigation/Recast/Source/*.cpp
  ${ND_THIRD_PARTY}/recastnavigation/Detour/Source/*.cpp
  ${ND_THIRD_PARTY}/recastnavigation/DetourCrowd/Source/*.cpp)
add_library(nd_web_recast STATIC ${ND_WEB_RECAST_SOURCES})
target_include_directories(nd_web_recast SYSTEM PUBLIC
  ${ND_THIRD_PARTY}/recastnavigation/Recast/Include
  ${ND_THIRD_PARTY}/recastnavigation/Detour/Include
  ${ND_THIRD_PARTY}/recastnavigation/DetourCrowd/Include)
target_compile_options(nd_web_recast PRIVATE -w)
# The desktop includes them as <Recast.h> from Debian's recastnavigation folder.
set(RECAST_INCLUDE_DIR ${ND_THIRD_PARTY}/recastnavigation/Recast/Include)
set(RECAST_LIBRARY nd_web_recast)
set(DETOUR_LIBRARY nd_web_recast)
set(DETOUR_CROWD_LIBRARY nd_web_recast)

# SDL2 from its source, with the browser's own video, input and audio.
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
set(SDL_THREADS OFF CACHE BOOL "" FORCE)
set(SDL_PTHREADS OFF CACHE BOOL "" FORCE)
add_subdirectory(${ND_THIRD_PARTY}/SDL2 ${CMAKE_BINARY_DIR}/third_party/SDL2 EXCLUDE_FROM_ALL SYSTEM)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2-static)
endif()
