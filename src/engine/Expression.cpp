/*
 * Works out the arithmetic in scene files by recursive descent: Sum calls Product, Product calls
 * Factor, and Factor goes back to Sum for brackets, which gives * / % their precedence over + and
 * -. The methods share `rest_`, the text not yet read, and each takes its part off the front.
 * Interpolate finds the braces in a text and hands to Evaluate what isn't simply a variable's
 * name.
 */
#include "engine/Expression.h"

#include "engine/Text.h"

#include <fmt/format.h>

namespace engine {
namespace {

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    // Text left over after a complete sum is an error, as in "2 3".
    float Whole() {
        const float value = Sum();
        if (!Trim(rest_).empty())
            Fail();
        return value;
    }

private:
    // Operators of equal rank group from the left: "10-4-3" is 6, then 3.
    float Sum() {
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor() {
        if (Take('-'))
            return -Factor();
        if (Take('(')) {
            const float value = Sum();
            if (!Take(')'))
                Fail();
            return value;
        }
        // The word starts at a non-blank, since the failed Takes above have already trimmed
        // `rest_`.
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/%() "));
        rest_.remove_prefix(word.size());
        // A variable's text is worked out by itself, as if in brackets: with a = "2+3", "a*2" is
        // 10. It gets no variables, so it can't refer to another one or to itself.
        if (const std::string* variable = Find(variables_, word))
            return Evaluate(*variable, {});
        const auto number = ParseNumber<float>(word);
        if (!number)
            Fail();
        return *number;
    }

    // Drops blanks even when the symbol isn't there.
    bool Take(char symbol) {
        rest_ = Trim(rest_);
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("cannot work out \"{}\"", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

float Evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).Whole();
}

std::string Interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    // With n = "3", "{n}, {n/2}" becomes "3, 1.5". Inserted text goes to `result` and is not
    // searched again, so braces in a variable's text stay as they are.
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument(fmt::format("\"{}\" lacks its closing brace", text));
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        const std::string* variable = Find(variables, inner);
        result.append(text.substr(0, open)).append(variable ? *variable : fmt::to_string(Evaluate(inner, variables)));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace engine
