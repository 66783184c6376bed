set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program lands beside the resources folder, which it finds from its own path.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers # Designated initialisers leave fields at their defaults on purpose.
    -Wno-restrict # g++ 12 reports it for plain std::string concatenation.
    -ffp-contract=off # Seeded grids must come out the same on every processor.
)

set(GLIMMORA_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(GLIMMORA_SANITIZERS)
    add_compile_options(-fsanitize=${GLIMMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GLIMMORA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# lld links the large sanitizer programs in a second. mold (1.10) was faster still, but for some layouts it
# wrote a read-only-after-relocation range that began on an unmapped page, and the program would not start.
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()
