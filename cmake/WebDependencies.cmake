# The browser build's libraries: SDL2, SDL2_ttf, SDL2_mixer, freetype and Bullet compiled by scripts/web-deps
# into SINKHOLE_WEB_PREFIX; the header-only ones (GLM, nlohmann-json, spdlog with fmt, CLI11, stb) come from
# Debian's headers through a folder of links, because adding /usr/include itself would put the host's C library
# in front of emscripten's.
if(NOT SINKHOLE_WEB_PREFIX)
  message(FATAL_ERROR "SINKHOLE_WEB_PREFIX names the folder scripts/web-deps installs into")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${SINKHOLE_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${SINKHOLE_WEB_PREFIX}")

# Only our prefix: emscripten's sysroot carries an SDL2 config of its own that would pull in its download port.
foreach(package SDL2 freetype SDL2_ttf SDL2_mixer)
  unset(${package}_DIR CACHE)  # found again each time, so a new prefix takes effect
  find_package(${package} REQUIRED CONFIG PATHS "${SINKHOLE_WEB_PREFIX}/lib/cmake" NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
endforeach()

set(header_links "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${header_links}")
foreach(folder glm nlohmann spdlog fmt CLI stb)
  file(CREATE_LINK "/usr/include/${folder}" "${header_links}/${folder}" SYMBOLIC)
endforeach()

function(sinkhole_header_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${header_links}")
  target_include_directories(${name} SYSTEM INTERFACE "${header_links}")
endfunction()
sinkhole_header_library(glm::glm)
sinkhole_header_library(nlohmann_json::nlohmann_json)
sinkhole_header_library(spdlog::spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE FMT_HEADER_ONLY)
sinkhole_header_library(CLI11::CLI11)

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${SINKHOLE_WEB_PREFIX}/include/bullet")
target_link_libraries(PkgConfig::BULLET INTERFACE
  "${SINKHOLE_WEB_PREFIX}/lib/libBulletDynamics.a" "${SINKHOLE_WEB_PREFIX}/lib/libBulletCollision.a"
  "${SINKHOLE_WEB_PREFIX}/lib/libLinearMath.a")

# GL ES 3 is WebGL 2, which emscripten provides itself.
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# Only the static libraries were built; give them the names the native build links.
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)

# The command line parser reports bad options and --help by throwing, and the log catches a file sink it
# cannot open: only those two sources are built with exceptions, and the link keeps catching in for them. In
# the browser every call that may unwind goes out through JS and carries its own landing code, so exceptions
# everywhere made the wasm a good deal larger and each such call slower. The libraries' own throws are turned
# off alike in every source, so their inline code is one and the same everywhere.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp" "${CMAKE_SOURCE_DIR}/src/engine/base/Log.cpp"
  PROPERTIES COMPILE_OPTIONS -fexceptions)
add_compile_definitions(SPDLOG_NO_EXCEPTIONS FMT_EXCEPTIONS=0 JSON_NOEXCEPTION)
add_link_options(-fexceptions)

# Optimised for speed, not size: built for size (-Os, linked -Oz) the wasm was 698 KB as served rather than
# 760 KB, but the headless autoplay stepped 25% slower (20x real time against 27x, interleaved runs). The
# download's cuts come from the libraries instead (scripts/web-deps) and from the exceptions above.
add_link_options(-O3)
