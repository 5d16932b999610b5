// Timers: a Tick event every interval while enabled, delivered by the message loop.
#pragma once

#include <windows.h>

#include <functional>

namespace rt {

class Timer {
public:
    Timer() = default;
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetEnabled(bool enabled);
    // Milliseconds; a running timer starts its count again.
    void SetInterval(UINT milliseconds);
    bool Enabled() const { return enabled_; }
    UINT Interval() const { return interval_; }

    std::function<void()> Tick;

private:
    static void CALLBACK Elapsed(HWND, UINT, UINT_PTR id, DWORD);
    void Start();
    void Stop();

    bool enabled_ = false;
    UINT interval_ = 0;
    UINT_PTR id_ = 0;
};

}  // namespace rt
