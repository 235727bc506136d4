# How a folder becomes a target.

# Collects the sources in and below the current folder.
function(tenon_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# tenon_library(NAME USES...): the current folder as a static library.
function(tenon_library name)
  tenon_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# tenon_tests(NAME USES...): the current folder as a GoogleTest program.
function(tenon_tests name)
  tenon_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# tenon_embed(TARGET FUNCTION FILE): gives TARGET `std::string_view tenon::FUNCTION()`, the bytes of FILE.
function(tenon_embed target function file)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
  set(script "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DFUNCTION=${function}" "-DINPUT=${file}" "-DOUTPUT=${source}" -P "${script}"
    DEPENDS "${file}" "${script}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
