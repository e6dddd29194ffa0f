# Shared settings for every target of the project.

function(vq_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
    # In a batch every source is an included file; GCC then warns about coroutine frames holding file-local types.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# Precompiled headers: one object library builds them, every library and test reuses them.
set(VQ_PCH_HEADERS
    <QtCore/QObject>
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QDateTime>
    <QtCore/QJsonDocument>
    <QtCore/QJsonObject>
    <QtCore/QJsonArray>
    <QtCore/QVariant>
    <QtCore/QHash>
    <QtCore/QList>
    <QtCore/QTimer>
    <QtCore/QPointer>
    <QtNetwork/QNetworkReply>
    <QCoro/QCoroTask>
    <functional>
    <memory>
    <optional>
    <vector>)

# What every test executable, and the precompiled headers they share, compile with. Tests are not shipped and
# spend their time waiting for the libraries they test, which keep the build's optimisation: a test's own code
# unoptimised compiles about a sixth faster than at -O1, and under the sanitizers about a third faster. A test
# includes its own moc output, so the target's moc file is empty and needs no precompiled headers (loading them
# costs about a second a test).
function(vq_test_compile_settings target)
    target_compile_options(${target} PRIVATE -O0)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Whether any of the targets, or what they pass on to their users, brings Qt Widgets (and QT_WIDGETS_LIB) along.
function(vq_brings_widgets out)
    set(seen)
    set(pending ${ARGN})
    while(pending)
        list(POP_FRONT pending item)
        if(item STREQUAL "Qt6::Widgets")
            set(${out} ON PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET ${item} OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
        if(passed)
            list(FILTER passed EXCLUDE REGEX "^\\$<")
            list(APPEND pending ${passed})
        endif()
    endwhile()
    set(${out} OFF PARENT_SCOPE)
endfunction()

# The tests' precompiled headers hold QTest, whose helpers differ with Qt Widgets: a test that links it takes the
# set made with it (tests/support/CMakeLists.txt).
function(vq_test_precompiled_headers target)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    vq_brings_widgets(widgets ${libraries})
    if(widgets)
        target_precompile_headers(${target} REUSE_FROM vq_test_widgets_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM vq_test_pch)
    endif()
endfunction()

# vq_add_test(NAME name SOURCES ... LIBS ... LABEL label [ENV var=value ...] [PROGRAMS target ...] [OWN_DISPLAY]
#             [OWN_WAYLAND])
# A test is an object library of its own (its sources, libraries and settings, as the include check reads them); the
# tests of one folder link into one program, tests_<folder> (tests_home_today for tests/home/today), which runs the
# test its first argument names, instead of a program a test, each linking the same libraries again. The test's source
# registers it with VQ_TEST_MAIN or VQ_TEST_GUILESS_MAIN (tests/support/TestMain.h) where QtTest's QTEST_MAIN
# would give it a main(); its name is its source file's (tst_goals for tst_goals.cpp), which the first .cpp listed
# holds.
# Every test runs in a session of its own (tests/support/test-session.sh): a temporary home, a session bus and a
# runtime folder of its own, with OWN_DISPLAY a virtual X display of its own (Qt's X11 platform) and with
# OWN_WAYLAND a headless Wayland compositor of its own (Qt's Wayland platform); without either the test draws
# offscreen and has no display. PROGRAMS names the project's programs the test starts (the
# application, a helper): they are built first and handed to the test through its environment, where
# TestSession::program finds them, only inside such a session.
# A test that runs for long (real processes, real time, many views) gives its usual seconds as its COST: ctest
# starts it first, so on a fresh clone, with no times of its own yet, it does not run on alone at the end.
function(vq_add_test)
    cmake_parse_arguments(T "OWN_DISPLAY;OWN_WAYLAND" "NAME;LABEL" "SOURCES;LIBS;ENV;ARGS;PROGRAMS" ${ARGN})
    set(headers ${T_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    set(sources ${T_SOURCES})
    list(FILTER sources EXCLUDE REGEX "\\.h$")
    add_library(${T_NAME} OBJECT ${sources})
    vq_target_defaults(${T_NAME})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vq_test_support Qt6::Test)
    # Decided once the folder has added all of the test's libraries.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vq_test_precompiled_headers [[${T_NAME}]])")
    vq_test_compile_settings(${T_NAME})
    vq_test_registered_name(name ${T_NAME} ${sources})
    vq_folder_test_program(folder_program)
    # The test's headers (fixtures, fakes), which several tests of a folder may share, go to the folder's program:
    # their moc output is built there once, where each test bringing its own would define their classes twice. The
    # include check still counts them as the test's own.
    target_sources(${folder_program} PRIVATE ${headers})
    target_link_libraries(${folder_program} PRIVATE ${T_LIBS})
    set_property(TARGET ${folder_program} APPEND PROPERTY VQ_FOLDER_TESTS ${T_NAME})
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set_target_properties(${T_NAME} PROPERTIES VQ_TEST_PROGRAM ${folder_program} VQ_TEST_REGISTERED_NAME ${name}
        VQ_TEST_HEADERS "${headers}")
    set(programs)
    foreach(program IN LISTS T_PROGRAMS)
        add_dependencies(${T_NAME} ${program})
        string(REPLACE "-" "_" variable ${program})
        list(APPEND programs "VQ_PROGRAM_${variable}=$<TARGET_FILE:${program}>")
    endforeach()
    set(own_screen)
    if(T_OWN_DISPLAY)
        set(own_screen OWN_DISPLAY)
    elseif(T_OWN_WAYLAND)
        set(own_screen OWN_WAYLAND)
    endif()
    vq_add_test_run(NAME ${T_NAME} TARGET ${T_NAME} LABEL ${T_LABEL} ENV ${programs} ${T_ENV} ARGS ${T_ARGS}
        ${own_screen})
endfunction()

# The name a test registers under: its first source file's, which must register it (TestMain.h) rather than give
# a main() of QtTest's making, which would clash with the folder program's own, and include no whole QtTest module.
function(vq_test_registered_name out target)
    set(sources ${ARGN})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(GET sources 0 source)
    get_filename_component(path ${source} ABSOLUTE)
    file(STRINGS ${path} mains REGEX "^[ \t]*QTEST_[A-Z_]*MAIN[ \t]*\\(")
    if(mains)
        message(FATAL_ERROR "${source}: register ${target} with VQ_TEST_MAIN or VQ_TEST_GUILESS_MAIN "
            "(tests/support/TestMain.h) instead of ${mains}: the tests of a folder share one program and its main()")
    endif()
    # The whole module brings every header of Qt Core besides the precompiled ones: about 2 s of CPU a test a build.
    file(STRINGS ${path} modules REGEX "^#include <QtTest>")
    if(modules)
        message(FATAL_ERROR "${source}: include <QTest> (and <QSignalSpy>) rather than the whole <QtTest> module")
    endif()
    get_filename_component(name ${source} NAME_WE)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# The program the tests of the current folder link into, made with the folder's first test.
function(vq_folder_test_program out)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" program ${folder})
    if(NOT TARGET ${program})
        add_executable(${program} ${PROJECT_SOURCE_DIR}/tests/support/test_runner_main.cpp)
        vq_target_defaults(${program})
        vq_test_compile_settings(${program})
        target_link_libraries(${program} PRIVATE vq_test_support Qt6::Test)
        set_target_properties(${program} PROPERTIES AUTOUIC OFF AUTORCC OFF)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL vq_batch_folder_tests [[${program}]])")
    endif()
    set(${out} ${program} PARENT_SCOPE)
endfunction()

# At the end of a folder, its tests that compile alike (the same precompiled headers, folders and definitions of
# their own) are built together as one object library, in the unity build's batches: the Qt headers past the
# precompiled ones, a shared rig and the templates QtTest instantiates are then compiled once a batch instead of once
# a test, and the batch has one moc step. Each test keeps its own target, not built, that holds its sources and
# libraries for the include check. A test that compiles unlike the others of its folder is built alone. In a batch the
# tests' sources follow one another, so names local to a test's file must not repeat in its folder.
function(vq_batch_folder_tests program)
    get_target_property(tests ${program} VQ_FOLDER_TESTS)
    set(keys)
    foreach(test IN LISTS tests)
        get_target_property(libraries ${test} LINK_LIBRARIES)
        vq_brings_widgets(widgets ${libraries})
        get_target_property(folders ${test} INCLUDE_DIRECTORIES)
        get_target_property(definitions ${test} COMPILE_DEFINITIONS)
        string(MD5 key "${widgets}|${folders}|${definitions}")
        list(APPEND keys ${key})
        list(APPEND tests_${key} ${test})
    endforeach()
    list(REMOVE_DUPLICATES keys)
    set(index 0)
    foreach(key IN LISTS keys)
        list(LENGTH tests_${key} count)
        if(count EQUAL 1)
            target_link_libraries(${program} PRIVATE ${tests_${key}})
            continue()
        endif()
        math(EXPR index "${index} + 1")
        set(batch ${program}_batch${index})
        add_library(${batch} OBJECT)
        vq_target_defaults(${batch})
        vq_test_compile_settings(${batch})
        list(GET tests_${key} 0 first)
        get_target_property(folders ${first} INCLUDE_DIRECTORIES)
        get_target_property(definitions ${first} COMPILE_DEFINITIONS)
        if(folders)
            target_include_directories(${batch} PRIVATE ${folders})
        endif()
        if(definitions)
            target_compile_definitions(${batch} PRIVATE ${definitions})
        endif()
        foreach(test IN LISTS tests_${key})
            get_target_property(sources ${test} SOURCES)
            get_target_property(libraries ${test} LINK_LIBRARIES)
            get_target_property(needs ${test} MANUALLY_ADDED_DEPENDENCIES)
            get_target_property(headers ${test} VQ_TEST_HEADERS)
            target_sources(${batch} PRIVATE ${sources})
            # The tests' own headers are the batch's too, for the include check.
            if(headers)
                set_property(TARGET ${batch} APPEND PROPERTY VQ_TEST_HEADERS ${headers})
            endif()
            target_link_libraries(${batch} PRIVATE ${libraries})
            if(needs)
                add_dependencies(${batch} ${needs})
            endif()
            # The test's own target is only read, never built.
            set_target_properties(${test} PROPERTIES EXCLUDE_FROM_ALL ON AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        endforeach()
        vq_test_precompiled_headers(${batch})
        target_link_libraries(${program} PRIVATE ${batch})
    endforeach()
endfunction()

# One run of a test in a session of its own, optionally with a display or a compositor (see vq_add_test); TARGET is
# the test's target, ARGS go to the test after its name.
function(vq_add_test_run)
    cmake_parse_arguments(R "OWN_DISPLAY;OWN_WAYLAND" "NAME;TARGET;LABEL" "ENV;ARGS" ${ARGN})
    set(platform offscreen)
    set(session bash ${PROJECT_SOURCE_DIR}/tests/support/test-session.sh)
    if(R_OWN_DISPLAY)
        set(platform xcb)
        list(APPEND session --display)
    endif()
    if(R_OWN_WAYLAND)
        set(platform wayland)
        list(APPEND session --wayland)
    endif()
    set(sanitizer_environment ${VQ_TEST_SANITIZER_ENV})
    if(R_OWN_WAYLAND)
        # Qt's Wayland client and Mesa's EGL have no frame pointers: only the slow unwinder reaches the frames the
        # leak suppressions name.
        list(TRANSFORM sanitizer_environment APPEND ":fast_unwind_on_malloc=0" REGEX "^LSAN_OPTIONS=")
    endif()
    set(environment QT_QPA_PLATFORM=${platform} QT_QUICK_BACKEND=software "QT_LOGGING_RULES=qt.qpa.*=false"
        ${sanitizer_environment} ${R_ENV})
    get_target_property(program ${R_TARGET} VQ_TEST_PROGRAM)
    get_target_property(registered ${R_TARGET} VQ_TEST_REGISTERED_NAME)
    add_test(NAME ${R_NAME} COMMAND ${session} $<TARGET_FILE:${program}> ${registered} ${R_ARGS})
    set_tests_properties(${R_NAME} PROPERTIES
        LABELS "${R_LABEL}"
        TIMEOUT 120
        ENVIRONMENT "${environment}")
endfunction()

# vq_add_qml_module(target URI uri [QML_FILES ...] [SOURCES ...] [DEPENDENCIES ...]): a static library
# that is also a QML module, registered declaratively and loaded from qrc:/qt/qml.
function(vq_add_qml_module target)
    cmake_parse_arguments(M "" "URI" "QML_FILES;SOURCES;DEPENDENCIES;RESOURCES" ${ARGN})
    string(REPLACE "." "/" module_path "${M_URI}")
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI ${M_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
        QML_FILES ${M_QML_FILES}
        SOURCES ${M_SOURCES}
        RESOURCES ${M_RESOURCES}
        DEPENDENCIES QtQuick ${M_DEPENDENCIES}
    )
    # Byte code only: compiling the views to C++ costs more build time than it saves at run time.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Quick Qt6::Qml)
    vq_target_defaults(${target})
    vq_share_ui_pch(${target} ${target}_qmlcache ${target}plugin ${target}plugin_init)
    # Of the code Qt generates beside a module only the plugin has a class for moc: the plugin's import, the loader
    # of the compiled views and the resources skip the scan and the empty file it would compile.
    set(glue ${target}plugin_init ${target}_qmlcache)
    foreach(index RANGE 1 50)
        if(NOT TARGET ${target}_resources_${index})
            break()
        endif()
        list(APPEND glue ${target}_resources_${index})
    endforeach()
    foreach(part IN LISTS glue)
        if(TARGET ${part})
            set_target_properties(${part} PROPERTIES AUTOMOC OFF)
        endif()
    endforeach()
endfunction()

# One set of precompiled headers for every QML module: the module's library and the code Qt generates beside it
# (its plugin, the plugin's import and the loader of its compiled views). Most of what these compile is the Qt
# headers; without them a module's generated code alone took about ten seconds a build.
set(VQ_UI_PCH_HEADERS ${VQ_PCH_HEADERS}
    <QtCore/QAbstractListModel>
    <QtCore/QUrl>
    <QtQml/QQmlEngine>
    <QtQml/qqml.h>
    <QtQml/qqmlprivate.h>
    <QtQuick/QQuickItem>
    <QtQuick/QQuickWindow>)

function(vq_share_ui_pch)
    foreach(user IN LISTS ARGN)
        if(TARGET ${user})
            # The generated code is built without the project's warnings and text settings; the headers must see
            # the same settings as when they were compiled.
            target_compile_definitions(${user} PRIVATE QT_NO_CAST_FROM_ASCII)
            target_precompile_headers(${user} REUSE_FROM vq_ui_pch)
            if(NOT user STREQUAL ARGV0)
                # Its moc file is empty (the plugin includes its own moc output): loading the headers would cost more.
                set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${user}_autogen/mocs_compilation.cpp
                    TARGET_DIRECTORY ${user} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endif()
    endforeach()
endfunction()

# vq_add_core_library(target SOURCES ... LIBS ...): one subsystem's stores, clients and rules. Core
# libraries link no Qt Quick and no Qt Widgets.
function(vq_add_core_library target)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} STATIC ${L_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC vq_platform Qt6::Core Qt6::Network QCoro6::Core QCoro6::Network ${L_LIBS})
    vq_target_defaults(${target})
    target_precompile_headers(${target} REUSE_FROM vq_core_pch)
endfunction()

# One set of precompiled headers for every core library and one for every QML module (vq_share_ui_pch): each built
# once instead of once per library.
function(vq_add_core_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/vq_core_pch.cpp "// Carries the core libraries' precompiled headers.\n")
    add_library(vq_core_pch OBJECT ${CMAKE_BINARY_DIR}/vq_core_pch.cpp)
    target_link_libraries(vq_core_pch PRIVATE Qt6::Core Qt6::Network QCoro6::Core QCoro6::Network)
    vq_target_defaults(vq_core_pch)
    target_precompile_headers(vq_core_pch PRIVATE ${VQ_PCH_HEADERS})

    file(WRITE ${CMAKE_BINARY_DIR}/vq_ui_pch.cpp "// Carries the QML modules' precompiled headers.\n")
    add_library(vq_ui_pch OBJECT ${CMAKE_BINARY_DIR}/vq_ui_pch.cpp)
    target_link_libraries(vq_ui_pch PRIVATE vq_platform Qt6::Quick Qt6::Qml QCoro6::Core QCoro6::Network)
    vq_target_defaults(vq_ui_pch)
    target_precompile_headers(vq_ui_pch PRIVATE ${VQ_UI_PCH_HEADERS})
endfunction()
