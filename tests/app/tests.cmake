# The hot-key tests use the other X client of the layer's tests.
target_sources(tst_cshortcutmanager PRIVATE
  "${CMAKE_SOURCE_DIR}/tests/platform/app/support/XKeyHolder.cpp"
  "${CMAKE_SOURCE_DIR}/tests/platform/app/support/XKeyHolder.h")
target_include_directories(tst_cshortcutmanager PRIVATE "${CMAKE_SOURCE_DIR}/tests/platform/app/support")
# They grab keys on the shared test display and press them with xdotool:
# they take turns with the layer's tests and with tests that move the
# pointer or open popups.
set_tests_properties(tst_cshortcutmanager PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;px_compositor")
# The store's tests need no display.
set_tests_properties(tst_csettingmanager PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Each feature folder may set its own tests' properties.
file(GLOB px_app_feature_tests "${CMAKE_CURRENT_LIST_DIR}/*/tests.cmake")
foreach(f IN LISTS px_app_feature_tests)
  include("${f}")
endforeach()
# The recordings pages inside a main view, which grabs its hot keys.
set_tests_properties(tst_recordingsinmainview PROPERTIES RESOURCE_LOCK "x_pointer;x_keyboard")
