/*
 * Turns the text of a call, such as "Name(a, $b)", into an action. The handler converts the
 * arguments right here, so a wrong count or type throws when the call is resolved and not when the
 * action runs.
 */
#include "engine/Bindings.h"

#include <fmt/format.h>

namespace engine {

Action Bindings::Resolve(std::string_view call) const {
    const auto open = call.find('(');
    // Without a bracket `open` is npos, and the whole text is the name.
    const std::string name(Trim(call.substr(0, open)));
    const auto* handler = Find(handlers_, name);
    if (!handler)
        throw std::invalid_argument(fmt::format("there is no handler \"{}\"", name));

    std::vector<std::string> arguments;
    if (open != std::string_view::npos) {
        if (!call.ends_with(')'))
            throw std::invalid_argument(fmt::format("\"{}\" lacks its closing bracket", call));
        for (const std::string_view piece : Split(call.substr(open + 1, call.size() - open - 2), ',')) {
            const std::string_view argument = Trim(piece);
            const std::string* value = argument.starts_with('$') ? Find(Values, argument.substr(1)) : nullptr;
            if (argument.starts_with('$') && !value)
                throw std::invalid_argument(fmt::format("there is no value {}", argument));
            arguments.emplace_back(value ? *value : argument);
        }
    }

    Action action = (*handler)(arguments);
    // Reached only when the handler has accepted its arguments.
    named_.insert(name);
    if (!Observer)
        return action;
    // Holds a copy of the observer, so setting another later does not affect this action.
    return [observer = Observer, name, action = std::move(action)] {
        observer(name);
        action();
    };
}

} // namespace engine
