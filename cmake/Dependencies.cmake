find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# What only the engine may include.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fontconfig icu-uc icu-i18n sqlite3 libcurl)

if(GLIMMORA_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
    # The storage cases make databases of shapes that the engine never writes.
    pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
endif()
