# Unity batches: several sources of one folder compiled as one translation unit, so the headers
# they share are parsed once per batch and not once per file.
#
# CMake's own UNITY_BUILD writes absolute paths into its batch files, which makes every checkout
# compile different text and defeats the compiler cache between checkouts. These batches include
# their sources by the path relative to the source root (found through -I${CMAKE_SOURCE_DIR}), so
# two checkouts produce byte-identical batches. Batches never span folders: a file added to one
# folder changes only that folder's batches.
#
# A source that cannot share a translation unit (say, a macro it must leave defined) is excluded
# with set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON) and a comment
# saying why, and is compiled alone.

option(QUIREN_UNITY "Compile sources in unity batches (OFF: one translation unit per source)" ON)
# Sources per batch. Chosen by measuring a cold sanitizer build: larger batches parse less but leave
# cores idle and make a one-file change recompile more.
set(QUIREN_UNITY_BATCH 8 CACHE STRING "Most sources in one unity batch")

# quiren_unity_sources(<out_var> <name> <sources...>): sets <out_var> to the list to compile: the
# batch files written under ${CMAKE_BINARY_DIR}/unity/<name>/ plus the sources kept apart.
function(quiren_unity_sources out_var name)
    if(NOT QUIREN_UNITY)
        set(${out_var} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(result)
    set(keys)
    foreach(src IN LISTS ARGN)
        get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${src} NORMALIZE inside)
        if(skip OR NOT inside)
            list(APPEND result ${src})
            continue()
        endif()
        cmake_path(RELATIVE_PATH src BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
        cmake_path(GET rel PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT DEFINED files_${key})
            list(APPEND keys ${key})
            set(folder_${key} ${folder})
        endif()
        list(APPEND files_${key} ${rel})
        # Listed in the target for editors, compiled through its batch.
        set_source_files_properties(${src} PROPERTIES HEADER_FILE_ONLY ON)
        list(APPEND result ${src})
    endforeach()
    foreach(key IN LISTS keys)
        list(SORT files_${key})
        set(index 0)
        set(count 0)
        set(content "")
        list(LENGTH files_${key} total)
        foreach(rel IN LISTS files_${key})
            string(APPEND content "#include \"${rel}\"\n")
            math(EXPR count "${count} + 1")
            math(EXPR total "${total} - 1")
            if(count EQUAL QUIREN_UNITY_BATCH OR total EQUAL 0)
                set(batch ${CMAKE_BINARY_DIR}/unity/${name}/${key}_${index}.cpp)
                # Rewritten only when its list changes, so a reconfigure recompiles nothing else.
                file(CONFIGURE OUTPUT ${batch} CONTENT "// Generated unity batch of ${folder_${key}}/\n${content}")
                list(APPEND result ${batch})
                math(EXPR index "${index} + 1")
                set(count 0)
                set(content "")
            endif()
        endforeach()
    endforeach()
    set(${out_var} ${result} PARENT_SCOPE)
endfunction()
