#include "window/application.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QtGlobal>

#include <gtest/gtest.h>

// One QApplication for every window test, set up as main() sets up Vorlind.
// Headless unless told otherwise, so that listing the tests needs no display.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // What a window remembers (the Columns window's size) goes to a test
    // folder, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    vorlind::setUpApplication(application);
    // Numbers as the tests write them, whatever the machine's locale; the
    // tests of other locales say theirs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
