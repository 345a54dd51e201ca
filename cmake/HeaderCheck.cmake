# Header self-sufficiency: every header compiled alone, as the first and only thing a translation
# unit includes, and included twice (its include guard must hold). A unity batch or a source that
# happens to include the right things first would otherwise hide a header that lacks an include
# it needs, until someone includes it elsewhere. Each check is a one-line source, so the compiler
# cache makes a repeat run nearly free.

# quiren_check_headers(<target> <root> <headers...>): an object library <target> with one
# generated source per header, naming it by its path from <root> (which must be on the include
# path). Building the target is the check; a failing header fails the build under its own name.
function(quiren_check_headers target root)
    set(stubs)
    foreach(header IN LISTS ARGN)
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${root} OUTPUT_VARIABLE rel)
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/headercheck/${target}/${rel}.cpp)
        file(CONFIGURE OUTPUT ${stub} CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
        list(APPEND stubs ${stub})
    endforeach()
    add_library(${target} OBJECT ${stubs})
endfunction()
