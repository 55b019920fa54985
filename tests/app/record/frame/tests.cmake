# The frame is driven with real pointer input over real windows; what it
# and its canvas let through depends on whether a compositing manager runs.
foreach(t tst_recordscreenwidget tst_recordframerecording)
  target_sources(${t} PRIVATE
    "${CMAKE_SOURCE_DIR}/tests/control/support/XSessionTools.cpp"
    "${CMAKE_SOURCE_DIR}/tests/control/support/ScopedCompositor.cpp")
  target_include_directories(${t} PRIVATE "${CMAKE_SOURCE_DIR}/tests/control/support")
endforeach()
set_tests_properties(tst_recordscreenwidget PROPERTIES RESOURCE_LOCK "x_pointer;px_compositor")
# It records the shared display with the test session's system sound.
set_tests_properties(tst_recordframerecording PROPERTIES RESOURCE_LOCK "pulse_system_sound;px_compositor;x_pointer")
