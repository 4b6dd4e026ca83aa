find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 sqlite3 libcurl stb)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What the engine wraps. The layers above it get none of these include paths.
add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE
  PkgConfig::PLATFORM ${RECAST} ${DETOUR} spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads)
