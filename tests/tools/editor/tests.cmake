# The blank-out layer needs no real X server; the video view draws through
# the test session's GL (Mesa on Xvfb), which the offscreen platform lacks.
set_tests_properties(tst_waterframe PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
set_tests_properties(tst_doublehandleslider tst_exportwidget PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The editor window's tests show windows on the shared display, where they
# could take the clicks of the tests that drive the pointer.
set_tests_properties(tst_editorwindow PROPERTIES RESOURCE_LOCK x_pointer)
# The player's test listens on 127.0.0.1 for connections that must not come.
target_link_libraries(tst_videoplayer PRIVATE Qt5::Network)
