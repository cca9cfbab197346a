#pragma once

#include "engine/Assets.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <set>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace engine {

/// The handlers, scripts and values that scene files may name.
class Bindings {
public:
    using ScriptFactory = std::function<std::unique_ptr<Script>()>;

    /// Lets a scene call `method` as "Name(argument, ...)". Its parameters may be bool, int, float or text.
    template <typename Owner, typename... Parameters>
    void Bind(std::string name, Owner& owner, void (Owner::*method)(Parameters...)) {
        handlers_[std::move(name)] = [&owner, method](Arguments texts) -> Action {
            auto values = Convert<Stored<Parameters>...>(texts, std::index_sequence_for<Parameters...>{});
            return [&owner, method, values] { std::apply([&](auto&... value) { (owner.*method)(value...); }, values); };
        };
    }

    /// The action for a call as a scene file writes it. Throws std::invalid_argument when there can be none.
    Action Resolve(std::string_view call) const;
    /// The handlers that calls have been resolved for, which once the scene is loaded are those its files name.
    const std::set<std::string>& NamedHandlers() const { return named_; }

    ByName<ScriptFactory> Scripts;
    /// What "$name" stands for as a handler's argument.
    ByName<std::string> Values;
    /// Told the name of each handler as it is called. It must be set before the scene is loaded.
    std::function<void(const std::string&)> Observer;

private:
    using Arguments = std::span<const std::string>;

    template <typename Parameter>
    using Stored = std::conditional_t<std::is_arithmetic_v<Parameter>, Parameter, std::string>;

    template <typename... Value, std::size_t... Index>
    static std::tuple<Value...> Convert([[maybe_unused]] Arguments texts, std::index_sequence<Index...> /*indices*/) {
        if (texts.size() != sizeof...(Value))
            throw std::invalid_argument("it takes " + std::to_string(sizeof...(Value)) + " arguments");
        return {Parse<Value>(texts[Index])...};
    }

    template <typename Value>
    static Value Parse(const std::string& text) {
        if constexpr (std::is_same_v<Value, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<Value, bool>) {
            if (text != "true" && text != "false")
                throw std::invalid_argument("\"" + text + "\" is neither true nor false");
            return text == "true";
        } else {
            const auto number = ParseNumber<Value>(text);
            if (!number)
                throw std::invalid_argument("\"" + text + "\" is not a number");
            return *number;
        }
    }

    ByName<std::function<Action(Arguments)>> handlers_;
    mutable std::set<std::string> named_;
};

} // namespace engine
