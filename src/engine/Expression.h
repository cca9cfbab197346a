#pragma once

#include "engine/Assets.h"

// The little arithmetic of scene files. Both functions throw std::invalid_argument.
namespace engine {

using Variables = ByName<std::string>;

/// Works out numbers and variables joined by + - * / % and brackets.
float Evaluate(std::string_view expression, const Variables& variables);

/// Replaces each "{variable}" by its text and each "{expression}" by its value.
std::string Interpolate(std::string_view text, const Variables& variables);

} // namespace engine
