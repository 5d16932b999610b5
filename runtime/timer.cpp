// Timers over the thread's system timers.
#include "runtime/timer.h"

#include <map>

namespace rt {

namespace {

// SetTimer without a window makes a new id and passes it to Elapsed, so this map leads from the id
// back to the Timer whose Tick is due. Both setters stop before they start again, and the
// destructor stops too.
std::map<UINT_PTR, Timer*>& RunningTimers()
{
    static std::map<UINT_PTR, Timer*> timers;
    return timers;
}

}  // namespace

Timer::~Timer() { Stop(); }

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Stop();
    if (enabled_) {
        Start();
    }
}

void Timer::SetInterval(UINT milliseconds)
{
    interval_ = milliseconds;
    Stop();
    if (enabled_) {
        Start();
    }
}

void Timer::Start()
{
    if (interval_ == 0) {
        return;  // an interval of 0 keeps a timer silent
    }
    id_ = SetTimer(nullptr, 0, interval_, Elapsed);
    if (id_) {
        RunningTimers()[id_] = this;
    }
}

void Timer::Stop()
{
    if (id_) {
        KillTimer(nullptr, id_);
        RunningTimers().erase(id_);
        id_ = 0;
    }
}

void CALLBACK Timer::Elapsed(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = RunningTimers().find(id);
    // KillTimer leaves WM_TIMER messages already posted, so a stopped timer's id can still arrive.
    if (found != RunningTimers().end() && found->second->Tick) {
        found->second->Tick();
    }
}

}  // namespace rt
