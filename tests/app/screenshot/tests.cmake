# Full-screen windows over the shared display.
set_tests_properties(tst_freesnapbox tst_screenshotcommand PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard;px_compositor")
