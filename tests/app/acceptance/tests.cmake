# The acceptance test drives the real program with the hot keys on the
# shared display and records the system-sound sink.
set_tests_properties(tst_acceptance PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;pulse_system_sound")
