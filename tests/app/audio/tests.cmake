# The recording plays tones into the system-sound sink and the microphone
# feed and records them; the page's own tests use an engine of their own.
set_tests_properties(tst_audiorecording PROPERTIES RESOURCE_LOCK "pulse_system_sound;pulse_mic_feed;x_keyboard;x_pointer")
