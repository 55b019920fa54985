# The settings dialog's lists open their popups on the shared display.
set_tests_properties(tst_webcamsetting PROPERTIES RESOURCE_LOCK x_pointer)
