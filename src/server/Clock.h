#pragma once

#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace server {

/// What the server counts the time of each request on: the steady clock, or in a test one that the test moves
/// itself, so that the moment a request's time runs out can be seen exactly and at once.
class Clock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Rings once, on the executor that it was made for, when the clock reaches the time that it was set to, unless
    /// it is set again, cancelled or dropped before.
    class Alarm {
    public:
        virtual ~Alarm() = default;
        virtual void Set(Time at, std::function<void()> ring) = 0;
        virtual void Cancel() = 0;
    };

    virtual ~Clock() = default;
    virtual Time Now() const = 0;
    /// For any thread.
    virtual std::unique_ptr<Alarm> MakeAlarm(const boost::asio::any_io_executor& where) = 0;

    /// Asio's timers on the steady clock.
    static Clock& Steady();
};

} // namespace server
