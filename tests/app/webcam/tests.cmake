# The webcam windows and dialogs lie on the shared display, some centred:
# they take turns with the tests that record that display (which hold
# px_compositor). The settings dialog's lists open their popups there too.
# A centred window could also take the clicks of the tests that drive the
# pointer over the main view.
set_tests_properties(tst_webcampanel tst_webcampreview PROPERTIES RESOURCE_LOCK "x_pointer;px_compositor")
set_tests_properties(tst_webcamsetting PROPERTIES RESOURCE_LOCK "x_pointer;px_compositor")
# The overlay test records the shared display; what the recording frame lets
# through depends on whether a compositing manager runs.
set_tests_properties(tst_webcamoverlay PROPERTIES RESOURCE_LOCK "x_pointer;pulse_system_sound;px_compositor")
# The saved webcam picture is read back with a decoder not our own.
target_link_libraries(tst_yuvwidgetmac PRIVATE px_opencv_imgcodecs)
