# The blank-out layer needs no real X server; the video view draws through
# the test session's GL (Mesa on Xvfb), which the offscreen platform lacks.
set_tests_properties(tst_waterframe PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
