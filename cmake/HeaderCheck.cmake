# Header self-sufficiency: every header compiled alone, as the first and only thing a translation
# unit includes, and included twice (its include guard must hold). A unity batch or a source that
# happens to include the right things first would otherwise hide a header that lacks an include
# it needs, until someone includes it elsewhere. Each check is a one-line source, so the compiler
# cache makes a repeat run nearly free.

# quiren_check_headers(<target> <root> <headers...>
#                      [KERNELS <header>...] [OPTIONS <option>...] [LINK <library>...])
# Builds one generated source per header, naming it by its path from <root> (which must be on the
# include path); building <target> is the check, and a failing header fails the build under its own
# name. With KERNELS, the headers whose own includes reach a kernel header (the first one listed
# that they reach) compile in a group that precompiles the standard headers that kernel header's
# includes name: they parse those anyway, so nothing is hidden, and a cold check costs less.
# OPTIONS and LINK apply to every group.
function(quiren_check_headers target root)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "KERNELS;OPTIONS;LINK")
    set(headers ${arg_UNPARSED_ARGUMENTS})
    set(groups)
    if(arg_KERNELS)
        list(JOIN arg_KERNELS ";" kernels)
        execute_process(COMMAND python3 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/header_groups.py
                ${root} "${kernels}" ${headers}
            OUTPUT_VARIABLE lines RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "header_groups.py failed")
        endif()
        string(REPLACE ";" "," lines "${lines}")
        string(REPLACE "\n" ";" lines "${lines}")
        set(index 0)
        foreach(kernel IN LISTS arg_KERNELS)
            math(EXPR at "2 * ${index}")
            math(EXPR next "${at} + 1")
            list(GET lines ${at} system_${index})
            list(GET lines ${next} members)
            string(REPLACE "," ";" system_${index} "${system_${index}}")
            string(REPLACE "," ";" members_${index} "${members}")
            list(REMOVE_ITEM headers ${members_${index}})
            list(APPEND groups ${index})
            math(EXPR index "${index} + 1")
        endforeach()
    endif()

    function(quiren_header_stubs out_var target)
        set(stubs)
        foreach(header IN LISTS ARGN)
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${root} OUTPUT_VARIABLE rel)
            set(stub ${CMAKE_CURRENT_BINARY_DIR}/headercheck/${target}/${rel}.cpp)
            file(CONFIGURE OUTPUT ${stub} CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
            list(APPEND stubs ${stub})
        endforeach()
        set(${out_var} ${stubs} PARENT_SCOPE)
    endfunction()

    quiren_header_stubs(stubs ${target} ${headers})
    add_library(${target} OBJECT ${stubs})
    target_compile_options(${target} PRIVATE ${arg_OPTIONS})
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    foreach(index IN LISTS groups)
        if(NOT members_${index})
            continue()
        endif()
        set(part ${target}_${index})
        quiren_header_stubs(stubs ${part} ${members_${index}})
        add_library(${part} OBJECT ${stubs})
        set(system)
        foreach(name IN LISTS system_${index})
            list(APPEND system <${name}>)
        endforeach()
        target_precompile_headers(${part} PRIVATE ${system})
        # -fpch-preprocess lets the compiler cache see which precompiled header a source used.
        target_compile_options(${part} PRIVATE ${arg_OPTIONS} -fpch-preprocess)
        target_link_libraries(${part} PRIVATE ${arg_LINK})
        # The cache takes a precompiled header only when told that its macros and the time macros
        # need not be compared; the check's objects are never linked, so neither matters here.
        if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "CCACHE_SLOPPINESS=")
            string(REGEX REPLACE "CCACHE_SLOPPINESS=([^;]*)" "CCACHE_SLOPPINESS=\\1,pch_defines,time_macros"
                launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
            set_target_properties(${part} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
        endif()
        add_dependencies(${target} ${part})
    endforeach()
endfunction()
