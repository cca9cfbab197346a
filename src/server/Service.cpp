#include "server/Service.h"

#include "server/Session.h"

#include <vector>

namespace server {

Service::Service(Endpoints& endpoints, const Limits& limits)
    : Answers(endpoints), Allowed(limits), Time(limits.Time != nullptr ? *limits.Time : Clock::Steady()),
      Table(limits.Connections, limits.HeldBytes, limits.ReservedBytes),
      Work(limits.QueuedRequests, HttpServer::WorkerCount, limits.Watch) {}

void Service::Enter(const std::shared_ptr<Session>& session) {
    const std::scoped_lock locked(lock_);
    sessions_.emplace(session.get(), session);
}

void Service::Leave(const Session* session) {
    const std::scoped_lock locked(lock_);
    sessions_.erase(session);
}

void Service::CloseAll() {
    std::vector<std::shared_ptr<Session>> open;
    {
        const std::scoped_lock locked(lock_);
        for (const auto& [_, session] : sessions_)
            if (auto alive = session.lock())
                open.push_back(std::move(alive));
    }
    for (auto& session : open)
        Session::CloseSoon(std::move(session), Allowed.StopGrace);
}

std::size_t Service::Sessions() const {
    const std::scoped_lock locked(lock_);
    return sessions_.size();
}

} // namespace server
