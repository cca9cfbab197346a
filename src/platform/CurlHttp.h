#pragma once

#include "engine/Services.h"

#include <chrono>
#include <memory>

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds Time{15'000};
    std::size_t ReplyBytes = std::size_t{16} << 20;
};

/// HTTP and HTTPS, with the peer verified. A request that passes a limit ends as a network error.
class CurlHttp final : public engine::Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void Send(engine::HttpRequest request, Completion completion) override;
    void Poll() override;

private:
    struct Transfer;
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace platform
