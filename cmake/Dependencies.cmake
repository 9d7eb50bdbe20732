# Every library comes from a Debian package installed by scripts/install-deps.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(cereal REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CLI11 CONFIG QUIET)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

# Bullet ships variables, not targets.
add_library(fen_bullet INTERFACE)
target_include_directories(fen_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(fen_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ship neither CMake nor pkg-config files.
add_library(fen_recast INTERFACE)
target_link_libraries(fen_recast INTERFACE Detour Recast)

add_library(fen_glm INTERFACE)
target_link_libraries(fen_glm INTERFACE glm::glm)
target_compile_definitions(fen_glm INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)
