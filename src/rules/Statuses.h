#pragma once

#include "engine/Random.h"

#include <span>
#include <string>
#include <string_view>

namespace ombrekin {

struct Status {
    std::string_view Name;
    /// A format string; its one field, where it has one, is the bonus stored up under "Sheith", in percent.
    std::string_view Description;
};

std::span<const Status> AllStatuses();

/// Empty for a name that is no status.
std::string DescribeStatus(std::string_view statusName, double sheithMulti);

std::string_view DrawDebuff(engine::Random& random);

/// Whether to pile a status on somebody who holds `held` already: always for none, and ever more rarely after that.
bool RollForAnotherStatus(int held, engine::Random& random);

} // namespace ombrekin
