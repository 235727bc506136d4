# What every target needs when emscripten builds it.

# Size comes first: the site is fetched over a phone's connection. But emscripten turns inlining off, and then the
# standard library's small functions make loops twice as slow.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -finline-functions -DNDEBUG")
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The system's include folder holds a C library that is not emscripten's, so GLM is reached through a link.
find_path(TENON_GLM_DIR glm/glm.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/include")
file(CREATE_LINK "${TENON_GLM_DIR}/glm" "${PROJECT_BINARY_DIR}/include/glm" SYMBOLIC)
include_directories(SYSTEM "${PROJECT_BINARY_DIR}/include")

# Debian's emscripten minifies its JavaScript with Debian's acorn, which Node does not always find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)
