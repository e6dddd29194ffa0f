# The include check's input: for every target of the project, its folders, its sources and its direct link
# libraries, written at generation time to ${CMAKE_BINARY_DIR}/include-check/targets.txt for
# scripts/check-includes.py (run by the structure tests in tests/structure/).
#
# One line per fact, fields separated by tabs, lists by "|":
#   target <name> <source folder> <binary folder>
#   sources <name> <source>|<source>…   (relative to the source folder or absolute)
#   links <name> <library>|<library>…
#   alias <old name> <target>

# Every target defined in dir and the folders below it.
function(vq_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        vq_collect_targets(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Call once, at the end of the top-level CMakeLists.txt, when every target exists.
function(vq_write_include_check_input)
    vq_collect_targets(${PROJECT_SOURCE_DIR} targets)
    set(content "")
    set(aliases "")
    set(tab "\t")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(binary_dir ${target} BINARY_DIR)
        string(APPEND content "target${tab}${target}${tab}${source_dir}${tab}${binary_dir}\n")
        # A test's headers are built with its folder's program (vq_add_test) but are the test's own.
        set(headers $<TARGET_PROPERTY:${target},VQ_TEST_HEADERS>)
        string(APPEND content "sources${tab}${target}${tab}$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,|>"
            "$<$<BOOL:${headers}>:|$<JOIN:${headers},|>>\n")
        string(APPEND content "links${tab}${target}${tab}$<JOIN:$<TARGET_PROPERTY:${target},LINK_LIBRARIES>,|>\n")
        # Old names still linked by some folders: the check follows them to their targets.
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link MATCHES "^[A-Za-z0-9_.+-]+$" AND TARGET ${link})
                get_target_property(aliased ${link} ALIASED_TARGET)
                if(aliased)
                    list(APPEND aliases "alias${tab}${link}${tab}${aliased}\n")
                endif()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES aliases)
    list(JOIN aliases "" aliases)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/include-check/targets.txt CONTENT "${content}${aliases}")
endfunction()
