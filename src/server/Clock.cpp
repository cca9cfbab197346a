/*
 * Implements the clock interface on Asio's steady timer, with one shared instance for the whole
 * process.
 */
#include "server/Clock.h"

#include <boost/asio/steady_timer.hpp>

namespace server {
namespace {

namespace net = boost::asio;

class SteadyClock final : public Clock {
public:
    Time Now() const override { return std::chrono::steady_clock::now(); }

    std::unique_ptr<Alarm> MakeAlarm(const net::any_io_executor& where) override {
        return std::make_unique<Timer>(where);
    }

private:
    class Timer final : public Alarm {
    public:
        explicit Timer(const net::any_io_executor& where) : timer_(where) {}

        void Set(Time at, std::function<void()> ring) override {
            // Moving the expiry cancels a wait still pending, so it must come before the new wait,
            // which would otherwise be cancelled too.
            timer_.expires_at(at);
            timer_.async_wait([ring = std::move(ring)](boost::system::error_code problem) {
                // A cancelled wait still runs its handler, with an error; only a wait that ran out
                // may ring.
                if (!problem)
                    ring();
            });
        }
        void Cancel() override { timer_.cancel(); }

    private:
        net::steady_timer timer_;
    };
};

} // namespace

Clock& Clock::Steady() {
    static SteadyClock steady;
    return steady;
}

} // namespace server
