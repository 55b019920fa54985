# The picker's size labels count physical pixels: once more on a display
# scaled by two.
add_test(NAME tst_selectrectframe_scale2 COMMAND ${PX_TEST_RUNNER} $<TARGET_FILE:tst_selectrectframe> WORKING_DIRECTORY "${PX_TREE_DIR}/tests")
set_tests_properties(tst_selectrectframe_scale2 PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2"
  TIMEOUT ${PX_TEST_TIMEOUT} LABELS "app")
# The main view's schedule test opens the real main view, whose status item
# and hot keys the other main view tests share.
set_tests_properties(tst_mainviewschedule PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard;pulse_system_sound;px_compositor")
# The schedule page's test presses keys with xdotool.
set_tests_properties(tst_schedulepage PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer")
