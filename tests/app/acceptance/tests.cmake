# The acceptance test drives the real program with the hot keys on the
# shared display and records the system-sound sink: no other test may hold
# a hot key, play into the sink or move the pointer meanwhile. Each case is
# a whole recording, so it is given more time than the other programs.
set_tests_properties(tst_acceptance PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;pulse_system_sound" TIMEOUT 300)
