#include "engine/AudioSourceLoans.h"

#include "capture/record_audio.h"

std::mutex AudioSourceLoans::s_lock;
std::map<am::record_audio*, int> AudioSourceLoans::s_loans;
std::set<am::record_audio*> AudioSourceLoans::s_retired;

void AudioSourceLoans::Borrow(am::record_audio* source)
{
    if (!source)
        return;
    std::lock_guard<std::mutex> guard(s_lock);
    ++s_loans[source];
}

void AudioSourceLoans::Return(am::record_audio* source)
{
    if (!source)
        return;
    am::record_audio* gone = nullptr;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        auto it = s_loans.find(source);
        if (it == s_loans.end())
            return;
        if (--it->second > 0)
            return;
        s_loans.erase(it);
        if (s_retired.erase(source))
            gone = source;
    }
    delete gone;
}

void AudioSourceLoans::Retire(am::record_audio* source)
{
    if (!source)
        return;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        if (s_loans.count(source)) {
            s_retired.insert(source);
            return;
        }
    }
    delete source;
}

int AudioSourceLoans::Loans(am::record_audio* source)
{
    std::lock_guard<std::mutex> guard(s_lock);
    auto it = s_loans.find(source);
    return it == s_loans.end() ? 0 : it->second;
}
