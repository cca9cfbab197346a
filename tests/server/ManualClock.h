#pragma once

#include "server/Clock.h"

#include <boost/asio/post.hpp>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace server {

/// A clock that stands still until the test moves it, and then rings every alarm that it reaches. It must outlive the
/// server that it is given to.
class ManualClock final : public Clock {
public:
    Time Now() const override {
        const std::scoped_lock locked(lock_);
        return now_;
    }

    std::unique_ptr<Alarm> MakeAlarm(const boost::asio::any_io_executor& where) override {
        return std::make_unique<Hand>(*this, where);
    }

    /// Moves the time on by `by`. How many alarms rang.
    std::size_t Move(std::chrono::milliseconds by) {
        std::vector<Waiting> due;
        {
            const std::scoped_lock locked(lock_);
            now_ += by;
            for (auto at = set_.begin(); at != set_.end();)
                if (at->second.At <= now_) {
                    due.push_back(std::move(at->second));
                    at = set_.erase(at);
                } else {
                    ++at;
                }
        }
        for (Waiting& waiting : due)
            boost::asio::post(waiting.Where, std::move(waiting.Ring));
        return due.size();
    }

    /// The alarms that are set and have not rung.
    std::size_t AlarmsSet() const {
        const std::scoped_lock locked(lock_);
        return set_.size();
    }

private:
    struct Waiting {
        Time At;
        boost::asio::any_io_executor Where;
        std::function<void()> Ring;
    };

    class Hand final : public Alarm {
    public:
        Hand(ManualClock& clock, boost::asio::any_io_executor where) : clock_(clock), where_(std::move(where)) {}
        ~Hand() override { Cancel(); }
        Hand(const Hand&) = delete;
        Hand& operator=(const Hand&) = delete;

        void Set(Time at, std::function<void()> ring) override {
            std::unique_lock locked(clock_.lock_);
            if (at > clock_.now_) {
                clock_.set_.insert_or_assign(this, Waiting{at, where_, std::move(ring)});
                return;
            }
            clock_.set_.erase(this);
            locked.unlock();
            boost::asio::post(where_, std::move(ring));
        }

        void Cancel() override {
            const std::scoped_lock locked(clock_.lock_);
            clock_.set_.erase(this);
        }

    private:
        ManualClock& clock_;
        const boost::asio::any_io_executor where_;
    };

    mutable std::mutex lock_;
    Time now_;
    std::unordered_map<const Hand*, Waiting> set_;
};

} // namespace server
