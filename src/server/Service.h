#pragma once

#include "server/Clock.h"
#include "server/Connections.h"
#include "server/HttpServer.h"
#include "server/WorkQueue.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace server {

class Endpoints;
class Session;

/// What every connection shares.
struct Service {
    Service(Endpoints& endpoints, const Limits& limits);

    void Enter(const std::shared_ptr<Session>& session);
    void Leave(const Session* session);
    /// Closes every connection but those whose answers are being written, which get a moment more.
    void CloseAll();
    std::size_t Sessions() const;

    Endpoints& Answers;
    const Limits Allowed;
    Clock& Time;
    ConnectionTable Table;
    WorkQueue Work;

private:
    mutable std::mutex lock_;
    std::unordered_map<const Session*, std::weak_ptr<Session>> sessions_;
};

} // namespace server
