set_tests_properties(tst_guidwidget PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
