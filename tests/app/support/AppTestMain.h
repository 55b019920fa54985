#pragma once

#include <QtTest>

#include "AppTestEnv.h"
#include "PXApplication.h"

// The main of a recorder test that needs the application object with its
// skin: a home of its own, then the test class run under that name.
#define PX_APP_TEST_MAIN(TestClass, name)                  \
    int main(int argc, char** argv)                        \
    {                                                      \
        PxAppTest::isolateHome();                          \
        QCoreApplication::setOrganizationName("VornCapture"); \
        QCoreApplication::setApplicationName(name);        \
        PXApplication app(argc, argv);                     \
        app.InitSkin();                                    \
        TestClass tc;                                      \
        return QTest::qExec(&tc, argc, argv);              \
    }
