# Fuzz targets: fuzz/targets/<name>.cpp, one per reader of untrusted bytes.
#
# The test configuration builds `fuzz_replay`, which runs every target over the inputs saved in
# fuzz/regressions/<name>/ (one ctest test per target). The fuzz configuration (QuirenFuzz, built
# by scripts/fuzz with clang) compiles the whole library with the fuzzer's coverage and the address
# and undefined-behaviour sanitizers, and links one libFuzzer binary per target.
file(GLOB QUIREN_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/targets/*.cpp)
# The CSS colour parser lives with the binding's marshalling but needs nothing of Node-API.
set(QUIREN_FUZZ_SUPPORT ${CMAKE_SOURCE_DIR}/fuzz/FuzzTarget.cpp
    ${CMAKE_SOURCE_DIR}/binding/marshal/CssColorParser.cpp ${CMAKE_SOURCE_DIR}/binding/marshal/CssKnownColors.cpp)
# The module's build compiles those two through its unity batches (the files themselves are marked
# as not compiled), so the fuzz builds take batches of their own.
quiren_unity_sources(QUIREN_FUZZ_SUPPORT fuzz_support ${QUIREN_FUZZ_SUPPORT})

set(QUIREN_FUZZ_FLAGS "-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined")
set(CMAKE_CXX_FLAGS_QUIRENFUZZ "${QUIREN_FUZZ_FLAGS}")
set(CMAKE_C_FLAGS_QUIRENFUZZ "${QUIREN_FUZZ_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_QUIRENFUZZ "-fsanitize=address,undefined")
set(CMAKE_SHARED_LINKER_FLAGS_QUIRENFUZZ "-fsanitize=address,undefined")
set(CMAKE_MODULE_LINKER_FLAGS_QUIRENFUZZ "-fsanitize=address,undefined")

if(QUIREN_SANITIZE)
    set(list ${CMAKE_BINARY_DIR}/generated/fuzz/ReplayTargets.inc)
    set(lines "")
    set(names "")
    foreach(src IN LISTS QUIREN_FUZZ_SOURCES)
        get_filename_component(name ${src} NAME_WE)
        string(APPEND lines "QUIREN_FUZZ_REPLAY_TARGET(${name})\n")
        list(APPEND names ${name})
    endforeach()
    file(CONFIGURE OUTPUT ${list} CONTENT "${lines}")
    add_executable(fuzz_replay ${CMAKE_SOURCE_DIR}/fuzz/Replay.cpp ${QUIREN_FUZZ_SOURCES} ${QUIREN_FUZZ_SUPPORT})
    target_compile_definitions(fuzz_replay PRIVATE QUIREN_FUZZ_REPLAY)
    target_compile_options(fuzz_replay PRIVATE ${QUIREN_WARNINGS})
    target_link_libraries(fuzz_replay PRIVATE quiren_engine)
    foreach(name IN LISTS names)
        add_test(NAME FuzzReplay.${name} COMMAND fuzz_replay ${name} ${CMAKE_SOURCE_DIR}/fuzz/regressions/${name})
        set_tests_properties(FuzzReplay.${name} PROPERTIES ENVIRONMENT "TZ=UTC")
    endforeach()
elseif(CMAKE_BUILD_TYPE STREQUAL "QuirenFuzz")
    add_library(quiren_fuzz_support OBJECT ${QUIREN_FUZZ_SUPPORT})
    target_link_libraries(quiren_fuzz_support PUBLIC quiren_engine)
    set(all "")
    foreach(src IN LISTS QUIREN_FUZZ_SOURCES)
        get_filename_component(name ${src} NAME_WE)
        add_executable(fuzz_${name} ${src} $<TARGET_OBJECTS:quiren_fuzz_support>)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz_${name} PRIVATE quiren_engine)
        list(APPEND all fuzz_${name})
    endforeach()
    add_custom_target(fuzz_all DEPENDS ${all})
endif()
