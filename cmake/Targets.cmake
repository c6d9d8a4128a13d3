set(TARNWICK_GENERATED ${PROJECT_BINARY_DIR}/generated)

# tarnwick_library(NAME [PUBLIC lib...] [PRIVATE lib...])
# A static library of every .cpp file below the folder NAME.
function(tarnwick_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${TARNWICK_GENERATED})
    if(ARGN)
        target_link_libraries(${name} ${ARGN})
    endif()
endfunction()

# tarnwick_embed(HEADER FILE...)
# Generates HEADER, in which each file's text is a string view named after it: a.json is
# embedded::a_json.
function(tarnwick_embed header)
    set(texts "")
    foreach(file ${ARGN})
        get_filename_component(name ${file} NAME)
        string(MAKE_C_IDENTIFIER ${name} name)
        file(READ ${file} content)
        string(APPEND texts "constexpr std::string_view ${name} = R\"embed(${content})embed\";\n")
    endforeach()
    file(CONFIGURE OUTPUT ${TARNWICK_GENERATED}/${header} @ONLY
         CONTENT "#include <string_view>\nnamespace embedded {\n@texts@}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()

# tarnwick_test(FOLDER lib...)
# The program FOLDER_tests, of every .cpp file below the folder.
function(tarnwick_test folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} support GTest::gmock_main)
    # Test bodies run once: optimising them would cost more time than it saves.
    target_compile_options(${folder}_tests PRIVATE -O0)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# tarnwick_bench(NAME lib...)
# The program NAME_bench, of NAME_bench.cpp.
function(tarnwick_bench name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} support benchmark::benchmark_main)
endfunction()

# tarnwick_fuzz(NAME lib...)
# The program NAME_fuzz, of NAME_fuzz.cpp. Without libFuzzer it is a test that replays corpus/NAME.
function(tarnwick_fuzz name)
    add_executable(${name}_fuzz ${name}_fuzz.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${ARGN} support)
    if(TARNWICK_FUZZ)
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${name}_fuzz PRIVATE replay.cpp)
        add_test(NAME fuzz.${name} COMMAND ${name}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()
