# The sound test plays into the system-sound sink and listens to it, and
# samples the microphone feed.
set_tests_properties(tst_soundtest PROPERTIES RESOURCE_LOCK "pulse_system_sound;pulse_mic_feed")
