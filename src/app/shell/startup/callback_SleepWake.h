#pragma once

// The recorder's power callback: sleep is always allowed and the main
// window is told of it (60009) and of the wake (60010). GUI thread.
void callback_SleepWake(unsigned messageType, void* messageArgument, unsigned rootPort, const void* data1,
                        const void* data2);
