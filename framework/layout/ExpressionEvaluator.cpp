/*
 * Parses and computes an arithmetic expression in a single pass, with no tree in between. Evaluate
 * checks the length and makes one Parser, whose Run starts at Expr; each level calls the
 * tighter-binding one below it, and Primary returns to Expr for a parenthesis. The parsing methods
 * share the position pos_ and hand their value back through a reference that counts only when they
 * return true. The first failure is kept in error and ends the whole parse.
 */
#include "framework/layout/ExpressionEvaluator.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Orvex {

namespace {

// Recursive descent: expr := term (('+'|'-') term)*; term := unary (('*'|'/') unary)*;
// unary := ('+'|'-') unary | primary; primary := number | name | '(' expr ')'.
class Parser {
public:
    // Holds a view and a reference, so the text and the variables must outlive the parser, as they
    // do inside Evaluate.
    Parser(std::string_view s, const std::map<std::string, double>& vars) : s_(s), vars_(vars) {}

    bool Run(double& out) {
        if (!Expr(out, 0)) return false;
        SkipSpace();
        // Expr stops at the first character it cannot use, so leftovers mean a bad expression: "2
        // 3" fails at position 2.
        if (pos_ != s_.size()) return Fail("unexpected '" + std::string(1, s_[pos_]) + "' at " + std::to_string(pos_));
        // An overflow such as 1e308*10 raises no error on the way and is caught here as infinity.
        if (!std::isfinite(out)) return Fail("result is not a finite number");
        return true;
    }
    std::string error;

private:
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    void SkipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    bool Peek(char c) {
        SkipSpace();
        return pos_ < s_.size() && s_[pos_] == c;
    }
    bool Expr(double& v, int depth) {
        if (!Term(v, depth)) return false;
        // Folding from the left gives 8-3-2 as 5-2, which is 3.
        while (Peek('+') || Peek('-')) {
            char op = s_[pos_++];
            double r;
            if (!Term(r, depth)) return false;
            v = op == '+' ? v + r : v - r;
        }
        return true;
    }
    bool Term(double& v, int depth) {
        if (!Unary(v, depth)) return false;
        while (Peek('*') || Peek('/')) {
            char op = s_[pos_++];
            double r;
            if (!Unary(r, depth)) return false;
            if (op == '*') {
                v *= r;
            } else {
                if (r == 0) return Fail("division by zero");
                v /= r;
            }
        }
        return true;
    }
    bool Unary(double& v, int depth) {
        // Each parenthesis and each unary sign adds one level, which bounds the recursion: 64
        // nested parentheses pass and 65 fail.
        if (depth > kDepth) return Fail("nested too deeply");
        if (Peek('+') || Peek('-')) {
            char op = s_[pos_++];
            if (!Unary(v, depth + 1)) return false;
            if (op == '-') v = -v;
            return true;
        }
        return Primary(v, depth);
    }
    bool Primary(double& v, int depth) {
        SkipSpace();
        if (pos_ >= s_.size()) return Fail("unexpected end");
        char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            if (!Expr(v, depth + 1)) return false;
            if (!Peek(')')) return Fail("missing ')'");
            ++pos_;
            return true;
        }
        // Signs never reach Number, because Unary takes them first.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number(v);
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = pos_;
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
            std::string name(s_.substr(start, pos_ - start));
            // Refused before the lookup, so a variable stored under this name cannot be read
            // either.
            if (name == "NaN") return Fail("a value is not available (NaN)");
            auto it = vars_.find(name);
            if (it == vars_.end()) return Fail("unknown name '" + name + "'");
            // Stopping here names the variable concerned, which the final finite check could not
            // do.
            if (std::isnan(it->second)) return Fail("'" + name + "' is not available");
            v = it->second;
            return true;
        }
        return Fail("unexpected '" + std::string(1, c) + "' at " + std::to_string(pos_));
    }
    bool Number(double& v) {
        size_t start = pos_;
        bool digits = false;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_, digits = true;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_, digits = true;
        }
        if (!digits) return Fail("malformed number at " + std::to_string(start));
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            size_t e = pos_ + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
            // An exponent needs a digit, so 2e and 2e+ are errors instead of a 2 followed by a
            // name.
            if (e >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[e])))
                return Fail("malformed number at " + std::to_string(start));
            pos_ = e;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        // from_chars ignores the locale, so the decimal point is always a point.
        std::string text(s_.substr(start, pos_ - start));
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // Also catches a well-formed number outside the range of double, such as 1e999.
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return Fail("malformed number '" + text + "'");
        return true;
    }

    static constexpr int kDepth = ExpressionEvaluator::kMaxDepth;
    std::string_view s_;
    const std::map<std::string, double>& vars_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<double> ExpressionEvaluator::Evaluate(std::string_view expression,
                                                    const std::map<std::string, double>& variables,
                                                    std::string* error) {
    auto fail = [error](std::string why) -> std::optional<double> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (expression.size() > kMaxLength) return fail("expression too long");
    Parser p(expression, variables);
    double v = 0;
    if (!p.Run(v)) return fail(p.error);
    // Clears what an earlier failed call may have left in the caller's string.
    if (error) error->clear();
    return v;
}

}  // namespace Orvex
