#pragma once

#include <map>
#include <mutex>
#include <set>

namespace am {
class record_audio;
}

// The sound sources belong to the audio handler's sampling, while the file
// writers of every recording kind hold pointers to them and touch them once
// more when they stop. A source the sampling gives up while a writer still
// holds it is therefore kept, stopped, until the last writer lets go.
// Process-wide; any thread.
class AudioSourceLoans
{
public:
    // A writer now holds source (null is ignored).
    static void Borrow(am::record_audio* source);
    // A writer no longer holds source; a retired source nobody holds any
    // more is deleted.
    static void Return(am::record_audio* source);
    // The owner is done with source, which it has stopped: deleted now, or
    // when the last writer holding it lets go.
    static void Retire(am::record_audio* source);
    // How many writers hold source.
    static int Loans(am::record_audio* source);

private:
    static std::mutex s_lock;
    static std::map<am::record_audio*, int> s_loans;
    static std::set<am::record_audio*> s_retired;
};
