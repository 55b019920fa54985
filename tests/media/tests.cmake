# Tests that play into the system-sound sink or the microphone feed, or
# listen to them, must not hear each other.
set_tests_properties(tst_record_audio_coreaudio PROPERTIES RESOURCE_LOCK pulse_system_sound)
set_tests_properties(tst_record_audio_dshow PROPERTIES RESOURCE_LOCK pulse_mic_feed)
set_tests_properties(tst_muxer_audio tst_aggregatedevicemanager PROPERTIES RESOURCE_LOCK pulse_system_sound)

# Tests that drive the shared X server's pointer take turns with the
# widget tests that do.
set_tests_properties(tst_click_capture PROPERTIES RESOURCE_LOCK x_pointer)

# The locator of the ffmpeg program is exported by no library, so its test
# links it as well.
target_link_libraries(tst_ffmpegtool_jobs PRIVATE PXFFmpegLocator)

# The writers' tests play into both the system sound and the microphone feed.
set_tests_properties(tst_muxer_ffmpeg tst_muxer_audio_ffmpeg PROPERTIES RESOURCE_LOCK "pulse_system_sound;pulse_mic_feed")

# Recordings with the system sound, and the audio handler that samples both
# the system sound and the microphone.
set_tests_properties(tst_screenhandler PROPERTIES RESOURCE_LOCK pulse_system_sound)
set_tests_properties(tst_audiohandler PROPERTIES RESOURCE_LOCK "pulse_system_sound;pulse_mic_feed")

# The spectrum handler samples the system sound.
set_tests_properties(tst_microhandler PROPERTIES RESOURCE_LOCK pulse_system_sound)

# The engine interface samples the microphone feed.
set_tests_properties(tst_mediamanager PROPERTIES RESOURCE_LOCK pulse_mic_feed)

# The window recording shows a window of its own on the shared display,
# where it could take the clicks of the tests that drive the pointer.
set_tests_properties(tst_titlehandler PROPERTIES RESOURCE_LOCK x_pointer)

# The converter's comparison shows a window over the whole shared display
# and grabs it.
set_tests_properties(tst_frame_scaler PROPERTIES RESOURCE_LOCK x_pointer)

# The converter's test writes a picture with a codec library not our own.
target_link_libraries(tst_sws_helper PRIVATE px_opencv_imgcodecs)
