# The game tests show windows of their own on the shared display, where
# they could take the clicks of the tests that drive the pointer.
set_tests_properties(tst_gameselectbox tst_gamerecording PROPERTIES RESOURCE_LOCK x_pointer)
