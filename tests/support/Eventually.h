#pragma once

#include <chrono>
#include <thread>

namespace ombrekin::test {

/// How long a test waits for something that takes real time: so long that only a hang reaches it, however busy the
/// machine is.
inline constexpr std::chrono::minutes Patience{2};

/// Asks `holds` every `step` until it says yes, for up to `Patience`. Whether it said yes.
template <class Condition>
bool Eventually(Condition holds, std::chrono::milliseconds step = std::chrono::milliseconds(1)) {
    for (const auto deadline = std::chrono::steady_clock::now() + Patience; !holds();) {
        if (std::chrono::steady_clock::now() > deadline)
            return holds();
        std::this_thread::sleep_for(step);
    }
    return true;
}

} // namespace ombrekin::test
