set_tests_properties(tst_recordmanager tst_shortcutstipbox PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The look of the shell's windows is taken from the shared display under a
# compositing manager: it takes turns with the other compositor tests and
# with tests that move the pointer over the screen.
target_sources(tst_shellwindows PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/control/support/ScopedCompositor.cpp"
  "${CMAKE_SOURCE_DIR}/tests/control/support/ScopedCompositor.h")
target_include_directories(tst_shellwindows PRIVATE "${CMAKE_SOURCE_DIR}/tests/control/support")
set_tests_properties(tst_shellwindows PROPERTIES RESOURCE_LOCK "x_pointer;px_compositor")

# Start-up: a fake login manager on a private bus, a local report server,
# and recorders started on the shared display (their windows could take the
# clicks of the tests that drive the pointer).
target_sources(tst_startup PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/platform/base/support/PrivateServices.cpp"
  "${CMAKE_SOURCE_DIR}/tests/base/support/CaptureHttpServer.cpp"
  "${CMAKE_SOURCE_DIR}/tests/base/support/LocalHttpServer.cpp")
target_include_directories(tst_startup PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/platform/base/support" "${CMAKE_SOURCE_DIR}/tests/base/support")
set_tests_properties(tst_startup PROPERTIES RESOURCE_LOCK x_pointer)

# The main view clicks its own buttons and the real program's close button;
# the program must find no hot key of this suite taken.
set_tests_properties(tst_mainview tst_recorderprogram PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard")
# The flows show the countdown and the permission dialog on the display.
set_tests_properties(tst_mainviewflows PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard")

# The notice of recordings found at start builds the main view, which
# registers the hot keys.
set_tests_properties(tst_interruptedrecordings PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard")
