#pragma once
// One QApplication for a test program's whole run, never destroyed: destroying it among the
// exit handlers crashes in Qt's clean-up of the input devices that the tests' key and mouse
// clicks registered. It draws offscreen unless a platform is chosen.

#include <QApplication>

namespace tw::test {

inline QApplication& lastingApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tunewright-test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tw::test
