#pragma once

#include <QByteArray>
#include <QtGlobal>

// What the tests see of the programs this test program started.
namespace PxTest {

// The state letter /proc gives for the first child of this process whose
// name is name ('R' running, 'S' sleeping, 'T' stopped by a signal, ...);
// 0 when there is no such child.
char childProcessState(const QByteArray& name);

// The id of a program this test started and that has ended since: no
// process has it (until the system hands it out again, which takes a
// while).
qint64 endedProcessId();

} // namespace PxTest
