#pragma once

class QApplication;
class QStringList;

// Reads the installer's options from the command line: "language" switches
// the interface language and start-up goes on; "install" (a maker report
// only for the value 3) and "uninstall" serve the installer, after which the
// process ends. Returns true when this run only served an installer call.
// Unknown options and parse errors are ignored. GUI thread.
bool ParserCmd(const QApplication& app);
// The same for an argument list, the program's path first.
bool ParserCmd(const QStringList& arguments);
