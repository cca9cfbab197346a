option(OMBREKIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Several of the game's results depend on single-precision rounding after every step.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(DEFINED ENV{CI})
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

option(OMBREKIN_SANITIZE_THREADS "Build with the thread sanitizer" OFF)

if(OMBREKIN_SANITIZE_THREADS)
    # Asio fences its handlers, which the sanitizer does not follow; its queues are handed on under locks, which it does.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()

if(OMBREKIN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS OMBREKIN_SANITIZED)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Collects the sources of the given folders, so that adding a file needs no change to the build.
function(sources_of result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
