#pragma once
// A small arithmetic evaluator: decimal numbers (point, optional exponent), + - * /, unary signs,
// parentheses and named variables. Nothing else is accepted. Failures are reported, never thrown.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex {

class ExpressionEvaluator {
public:
    static constexpr size_t kMaxLength = 4096;
    static constexpr int kMaxDepth = 64;

    // The value, or nullopt with the reason in `error`: malformed text, an unknown or NaN
    // variable, a division by zero, a result that is not finite.
    static std::optional<double> Evaluate(std::string_view expression,
                                          const std::map<std::string, double>& variables = {},
                                          std::string* error = nullptr);
};

}  // namespace Orvex
