# The settings dialog's tests: the shortcut page and the dialog grab keys on
# the shared display (with the layer's other X client) and open windows.
foreach(t tst_shortcutoption tst_uisettingoption)
  target_sources(${t} PRIVATE
    "${CMAKE_SOURCE_DIR}/tests/platform/app/support/XKeyHolder.cpp"
    "${CMAKE_SOURCE_DIR}/tests/platform/app/support/XKeyHolder.h")
  target_include_directories(${t} PRIVATE "${CMAKE_SOURCE_DIR}/tests/platform/app/support")
  set_tests_properties(${t} PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;px_compositor")
endforeach()
# The pages and the cache clearing need no display.
set_tests_properties(tst_settingpages tst_recordcachecleaner PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The look test opens the dialog on the shared display and registers hot keys.
set_tests_properties(tst_settingslook PROPERTIES RESOURCE_LOCK "x_keyboard;x_pointer;px_compositor")
