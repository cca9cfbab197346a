#pragma once

#include "server/Clock.h"
#include "server/Connections.h"
#include "server/Limits.h"
#include "server/WorkQueue.h"

namespace server {

class Endpoints;

/// What every connection shares.
struct Service {
    Service(Endpoints& endpoints, const Limits& limits);

    /// Closes every connection in the table but those whose answers are being written, which get a moment more.
    void CloseAll();

    Endpoints& Answers;
    const Limits Allowed;
    Clock& Time;
    ConnectionTable Table;
    WorkQueue Work;
};

} // namespace server
