#pragma once

class QApplication;

// Reads the installer's options from the command line: "language" switches
// the interface language and start-up goes on; "install" (a maker report
// only for the value 3) and "uninstall" serve the installer, after which the
// process ends. Returns true when this run only served an installer call.
// Unknown options and parse errors are ignored. GUI thread.
bool ParserCmd(const QApplication& app);
