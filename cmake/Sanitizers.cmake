# Checked builds. VQ_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target, and the
# run-time settings every test gets under them (VQ_TEST_SANITIZER_ENV, read by vq_add_test_run).
# VQ_FUZZ: the same checks plus libFuzzer's coverage on every library, for the targets in fuzz/.

set(VQ_TEST_SANITIZER_ENV "")

# A test whose leak report is known not to be the project's fault, or whose fix is still owed, runs with the other
# checks only; REASON says which, and the README's sanitizer section names every such test.
function(vq_test_without_leak_check name reason)
    if(NOT VQ_SANITIZE OR NOT reason)
        return()
    endif()
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                 "ASAN_OPTIONS=detect_leaks=0:check_initialization_order=1:detect_stack_use_after_return=1")
endfunction()

if(VQ_SANITIZE AND VQ_FUZZ)
    message(FATAL_ERROR "VQ_SANITIZE and VQ_FUZZ are separate builds: configure them in separate folders")
endif()

# A finding stops the program with its report; frame pointers and line tables keep the reports' stacks
# readable at little cost in build time. The options go on the compile and link lines of every target,
# precompiled headers included, so one configuration builds libraries, tests, helpers and the
# application alike.
set(VQ_CHECK_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

if(VQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VQ_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Libraries get the coverage hooks only; each fuzz target links libFuzzer's main itself. clang 14 cannot
    # compile a coroutine with the function-type check (llvm-project issue 49689), and the check would only
    # look at calls through C function pointers.
    add_compile_options(${VQ_CHECK_FLAGS} -fno-sanitize=function -fsanitize=fuzzer-no-link -g1)
    add_link_options(${VQ_CHECK_FLAGS})
    return()
endif()

if(NOT VQ_SANITIZE)
    return()
endif()

# -Og: the optimisations that keep the checks' stacks whole and the suite's run time near -O1's, at about the
# compile time of -O0; with the checks' code -O1 took a quarter to a third longer, which the CI budget of a
# two-core machine cannot spare. -g1 gives the reports their files and lines.
add_compile_options(${VQ_CHECK_FLAGS} -Og -g1)
add_link_options(${VQ_CHECK_FLAGS})

# Every test, and every program a test starts (they inherit the environment), stops at the first finding
# with its stack. Leaks are reported when a program ends, less the one-time allocations of libraries
# outside the project listed in lsan.supp; ubsan.supp names the few checks silenced, each with its reason.
# strict_string_checks stays off: libxkbcommon-x11 hands strndup() names without a final zero, which that
# check takes for a read past the buffer in every test on an X display.
set(VQ_SANITIZER_DIR ${PROJECT_SOURCE_DIR}/cmake/sanitizers)
set(VQ_TEST_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${VQ_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${VQ_SANITIZER_DIR}/ubsan.supp")
