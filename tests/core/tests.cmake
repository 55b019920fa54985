# The framework's tests need no real X server: they draw offscreen, so their
# windows and popups never cover what other tests look at on the shared display.
foreach(t tst_pxevent tst_configmanager tst_clanguagemgr tst_cmenumgr tst_pxapplication
          tst_pxmessagebox tst_pxcheckbox tst_uilanguageset)
  if(TEST ${t})
    set_tests_properties(${t} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()

# The product services talk to a local HTTPS server of the test's own, with
# certificates of a test authority made by the base tests' helper.
set(px_service_tests tst_cmessagehandler tst_cmessagemanager tst_uimessagecenter tst_cnetworkimage tst_pxmainwindow
  tst_uiabout tst_reviewwidget tst_uicheckupdate tst_uifeedback)
foreach(t IN LISTS px_service_tests)
  if(TARGET ${t})
    target_sources(${t} PRIVATE
      "${CMAKE_SOURCE_DIR}/tests/core/services/common/ServiceTestServer.cpp"
      "${CMAKE_SOURCE_DIR}/tests/core/services/common/SmtpTestServer.cpp"
      "${CMAKE_SOURCE_DIR}/tests/core/services/common/LinkCatcher.h"
      "${CMAKE_SOURCE_DIR}/tests/core/services/common/LinkCatcher.cpp"
      "${CMAKE_SOURCE_DIR}/tests/base/support/LocalHttpServer.cpp")
    target_include_directories(${t} PRIVATE
      "${CMAKE_SOURCE_DIR}/tests/core/services/common" "${CMAKE_SOURCE_DIR}/tests/base/support")
    set_tests_properties(${t} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()
