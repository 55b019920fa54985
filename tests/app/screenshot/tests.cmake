# Full-screen windows over the shared display.
set_tests_properties(tst_freesnapbox tst_screenshotcommand PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard;px_compositor")
# The save dialog's place among the windows is read from the X server.
target_sources(tst_freesnapbox PRIVATE "${CMAKE_SOURCE_DIR}/tests/control/support/XSessionTools.cpp")
target_include_directories(tst_freesnapbox PRIVATE "${CMAKE_SOURCE_DIR}/tests/control/support")
