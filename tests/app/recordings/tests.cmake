# The rename box's test presses keys with xdotool.
set_tests_properties(tst_crenamebox PROPERTIES RESOURCE_LOCK x_keyboard)
