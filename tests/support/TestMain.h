#pragma once

#include "TestRegistry.h"

#include <QTest>

// The tests of a folder are built into one program (vq_add_test in cmake/VellmoraTargets.cmake): linking them once
// instead of once a test saves most of the tests' link time. A test registers itself here under its file's name
// (tst_goals for tst_goals.cpp) instead of giving the program a main(), and the program runs the test its first
// argument names: `tests/day/tests_day tst_goals -v2`.
//
// VQ_TEST_MAIN(Class), VQ_TEST_GUILESS_MAIN(Class) and VQ_TEST_APPLESS_MAIN(Class) make the application QTEST_MAIN,
// QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN would make (none for the last); VQ_TEST_ENTRY(function) registers a main
// of the test's own, int function(int argc, char *argv[]).

#define VQ_TEST_ENTRY(function)                                                                                        \
    static const TestRegistry::Registration vqTestRegistration_##function(__FILE__, function);

#define VQ_TEST_MAIN_WITH(TestObject, ...)                                                                             \
    static int vqTestMain_##TestObject(int argc, char *argv[])                                                         \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    VQ_TEST_ENTRY(vqTestMain_##TestObject)

#define VQ_TEST_MAIN(TestObject) VQ_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define VQ_TEST_GUILESS_MAIN(TestObject) VQ_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define VQ_TEST_APPLESS_MAIN(TestObject) VQ_TEST_MAIN_WITH(TestObject, )
