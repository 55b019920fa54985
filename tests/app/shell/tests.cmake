set_tests_properties(tst_recordmanager tst_shortcutstipbox PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The look of the shell's windows is taken from the shared display under a
# compositing manager: it takes turns with the other compositor tests and
# with tests that move the pointer over the screen.
target_sources(tst_shellwindows PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/control/support/ScopedCompositor.cpp"
  "${CMAKE_SOURCE_DIR}/tests/control/support/ScopedCompositor.h")
target_include_directories(tst_shellwindows PRIVATE "${CMAKE_SOURCE_DIR}/tests/control/support")
set_tests_properties(tst_shellwindows PROPERTIES RESOURCE_LOCK "x_pointer;px_compositor")
