# Language level, warnings and instrumentation for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The program, the driver and the files beside them. The folder works wherever it is copied.
set(TARVOLIN_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})

# Records are often initialised by naming only the fields that matter.
add_compile_options(-Wall -Wextra -Wformat=2 -Wno-missing-field-initializers)
if(TARVOLIN_WERROR)
    add_compile_options(-Werror)
endif()

if(TARVOLIN_SANITIZE)
    add_compile_options(-fsanitize=${TARVOLIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARVOLIN_SANITIZE})
endif()
if(TARVOLIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
