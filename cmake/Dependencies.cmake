find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.74 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(tomlplusplus REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image>=2.6 SDL2_mixer SDL2_ttf)

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL 3 REQUIRED)

function(find_font result file family)
    find_file(${result} ${file} PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
              PATH_SUFFIXES share/fonts/truetype/${family} share/fonts/TTF share/fonts/${family} REQUIRED)
endfunction()

find_font(OMBREKIN_TEXT_FONT Lato-Bold.ttf lato)
find_font(OMBREKIN_TITLE_FONT Vollkorn-Bold.ttf vollkorn)
