# The acceptance tests drive the real program with the hot keys on the
# shared display and record the system-sound sink: no other test may hold
# a hot key, play into the sink or move the pointer meanwhile. Each case is
# a whole recording, so it is given more time than the other programs.
# They ask the X server whether a compositing manager runs.
file(GLOB px_acceptance_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/tst_acceptance*.cpp")
foreach(src IN LISTS px_acceptance_srcs)
  get_filename_component(tname "${src}" NAME_WE)
  target_link_libraries(${tname} PRIVATE PkgConfig::XCB)
  set_tests_properties(${tname} PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;pulse_system_sound" TIMEOUT 400)
endforeach()
# The region cases check every pixel of their frames for anything but the
# desktop they lay out: a window of any other test on the shared display
# would show in them, so they run alone.
set_tests_properties(tst_acceptance_regions PROPERTIES RUN_SERIAL TRUE TIMEOUT 900)
# Eight program starts, each row on both desktops: over three minutes on a
# loaded machine.
set_tests_properties(tst_acceptance_regionchoice PROPERTIES TIMEOUT 600)
# Two monitors on an X server of its own, with a sound server of its own
# whose system-sound output the test takes away.
target_sources(tst_acceptance_screens PRIVATE "${CMAKE_SOURCE_DIR}/tests/platform/base/support/PrivateServices.cpp")
target_include_directories(tst_acceptance_screens PRIVATE "${CMAKE_SOURCE_DIR}/tests/platform/base/support")
