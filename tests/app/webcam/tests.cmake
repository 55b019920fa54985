# The settings dialog's lists open their popups on the shared display.
set_tests_properties(tst_webcamsetting PROPERTIES RESOURCE_LOCK x_pointer)
# The overlay test records the shared display; what the recording frame lets
# through depends on whether a compositing manager runs.
set_tests_properties(tst_webcamoverlay PROPERTIES RESOURCE_LOCK "pulse_system_sound;px_compositor")
