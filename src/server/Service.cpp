/*
 * Sets up what the sessions share, and asks them to close through the handles in the table.
 */
#include "server/Service.h"

#include "server/HttpServer.h"
#include "server/Session.h"

namespace server {

Service::Service(Endpoints& endpoints, const Limits& limits)
    : Answers(endpoints), Allowed(limits), Time(limits.Time != nullptr ? *limits.Time : Clock::Steady()),
      Table(limits.Connections, limits.HeldBytes, limits.ReservedBytes, Time),
      Work(limits.QueuedRequests, HttpServer::WorkerCount, limits.Workers) {}

// Returns before they have closed, since CloseSoon only posts to each session's executor; a handle
// whose session has gone is skipped.
void Service::CloseAll() {
    // Every handle in the table is a session's.
    for (const ConnectionTable::Handle& handle : Table.Open())
        if (std::shared_ptr<Closable> open = handle.lock())
            Session::CloseSoon(std::static_pointer_cast<Session>(std::move(open)), Allowed.StopGrace);
}

} // namespace server
