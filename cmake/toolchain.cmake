set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initializers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

# Only the compiler that CI uses makes warnings errors: a newer one's new warnings must not stop a newcomer's build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12\\.")
  # These two misfire inside g++ 12's own std::string and std::optional.
  add_compile_options(-Werror -Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(SONARRA_MOLD mold)
if(SONARRA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# With a base folder ccache sees relative paths, so that every checkout on a machine shares one cache.
find_program(SONARRA_CCACHE ccache)
if(SONARRA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${SONARRA_CCACHE})
endif()
