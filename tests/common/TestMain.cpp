// Test programs run headless: the offscreen platform unless a display is asked for,
// and every message box answered by the recorder of TestUmgebung.
#include "common/TestUmgebung.h"
#include "shell/windows/Anwendung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    TestMeldungen::Installieren();
    return RUN_ALL_TESTS();
}
