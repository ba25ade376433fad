find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

set(SONARRA_TEST_TIMEOUT 180 CACHE STRING "Seconds that one test may take")

add_library(sonarra_test_base INTERFACE)
target_include_directories(sonarra_test_base INTERFACE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(sonarra_test_base INTERFACE GTest::gtest GTest::gmock)

sonarra_library(sonarra_test_support FOLDERS tests/support
  PUBLIC sonarra_test_base sonarra_app sonarra_platform sonarra_server)

# Test code runs once, so compiling it quickly matters more than running it quickly.
function(sonarra_test_executable name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE sonarra_test_support GTest::gtest_main)
  add_dependencies(${name} content)
endfunction()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/*)
list(REMOVE_ITEM folders support screens)
foreach(folder IN LISTS folders)
  sonarra_sources(sources tests/${folder})
  if(sources)
    sonarra_test_executable(${folder}_tests ${sources})
    string(REGEX REPLACE "^platform$" "engine" label ${folder})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES LABELS ${label} TIMEOUT ${SONARRA_TEST_TIMEOUT})
  endif()
endforeach()

# The judge's tests once more on the standard library's checked containers, which see a read past a container's end
# that the sanitizers miss. Only code whose libraries take no container from it can be so built.
option(SONARRA_CHECKED_CONTAINERS "Also build the judge's tests with the standard library's debug mode" OFF)
if(SONARRA_CHECKED_CONTAINERS)
  sonarra_sources(sources server/rooms)
  add_executable(judge_checked_tests tests/server/pair_judge_test.cpp ${sources})
  target_compile_definitions(judge_checked_tests PRIVATE _GLIBCXX_DEBUG)
  target_compile_options(judge_checked_tests PRIVATE -O0)
  target_include_directories(judge_checked_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(judge_checked_tests PRIVATE GTest::gtest_main fmt::fmt PkgConfig::ENet)
  gtest_discover_tests(judge_checked_tests TEST_PREFIX checked. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES PROPERTIES LABELS checked TIMEOUT ${SONARRA_TEST_TIMEOUT})
endif()

add_test(NAME MusicTools COMMAND ${SONARRA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/music_test.py)
set_tests_properties(MusicTools PROPERTIES LABELS content TIMEOUT ${SONARRA_TEST_TIMEOUT})

if(TARGET platform_tests)
  target_link_libraries(platform_tests PRIVATE PkgConfig::Desktop)
  add_dependencies(platform_tests sonarra)
endif()

add_test(NAME ArtTools COMMAND ${SONARRA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/pipeline_test.py)
set_tests_properties(ArtTools PROPERTIES LABELS content TIMEOUT ${SONARRA_TEST_TIMEOUT})

sonarra_sources(sources tests/screens)
if(sources)
  sonarra_test_executable(sonarra-screens ${sources})
endif()

add_custom_target(benchmarks)
file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source IN LISTS sources)
  cmake_path(GET source STEM name)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE sonarra_test_support benchmark::benchmark PkgConfig::Desktop)
  add_dependencies(bench_${name} content)
  add_dependencies(benchmarks bench_${name})
endforeach()
