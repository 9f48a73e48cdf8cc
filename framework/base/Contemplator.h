#pragma once
// The framework logger. Every part of the system logs through it; framework services report
// their results with ReportReturnCode, whose severity follows from the code's range.
//
//   Contemplator::Log("Score", LogTypes::WARNING);     // one value at a severity
//   Contemplator::Log("Score", 3, std::vector{1, 2});  // "Score 3 [1, 2] " at INFO
//   Contemplator::W("refused:", key);                  // joined, at WARNING
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "framework/base/DataTypes.h"

namespace Orvex {

enum class LogTypes : int { WARNING = 0, ERROR = 1, INFO = 2 };

namespace detail {

template <typename T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;
template <typename T>
concept Iterable = !TextLike<T> && requires(const T& t) {
    std::begin(t);
    std::end(t);
};
template <typename T>
concept HasToStringMember = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasToStringFree = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};
template <typename T>
concept Streamable = requires(std::ostream& o, const T& t) { o << t; };
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Defined in Contemplator.cpp.
void AppendFloat(std::string& out, double v, bool single);
void AppendObject(std::string& out, const engine::Object* o);
std::string TypeName(const std::type_info& t);

template <typename T>
void AppendText(std::string& out, const T& v);

// A collection as "[a, b]": its elements by their own text form (inner collections are not
// joined again).
template <typename T>
void AppendCollection(std::string& out, const T& c) {
    out += '[';
    bool first = true;
    for (const auto& e : c) {
        if (!first) out += ", ";
        first = false;
        using E = std::decay_t<decltype(e)>;
        if constexpr (Iterable<E>) {
            out += "Collection(";
            out += std::to_string(static_cast<long long>(std::distance(std::begin(e), std::end(e))));
            out += ')';
        } else {
            AppendText(out, e);
        }
    }
    out += ']';
}

template <typename T>
void AppendText(std::string& out, const T& v) {
    using D = std::decay_t<T>;
    using R = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        out += "null";
    } else if constexpr (std::is_same_v<R, const char*> || std::is_same_v<R, char*>) {
        if (v) out += v;
        else out += "null";
    } else if constexpr (TextLike<D>) {
        out += std::string_view(v);
    } else if constexpr (std::is_same_v<D, bool>) {
        out += v ? "True" : "False";
    } else if constexpr (std::is_same_v<D, char>) {
        out += v;
    } else if constexpr (std::is_integral_v<D>) {
        out += std::to_string(v);
    } else if constexpr (std::is_floating_point_v<D>) {
        AppendFloat(out, static_cast<double>(v), std::is_same_v<D, float>);
    } else if constexpr (IsRef<D>::value) {
        AppendObject(out, v.get());
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        AppendObject(out, v);
    } else if constexpr (HasToStringMember<D>) {
        out += v.ToString();
    } else if constexpr (HasToStringFree<D>) {
        out += ToString(v);
    } else if constexpr (IsPair<D>::value) {
        out += '[';
        AppendText(out, v.first);
        out += ", ";
        AppendText(out, v.second);
        out += ']';
    } else if constexpr (std::is_enum_v<D>) {
        out += std::to_string(static_cast<long long>(v));
    } else if constexpr (Iterable<D>) {
        AppendCollection(out, v);
    } else if constexpr (Streamable<D>) {
        std::ostringstream os;
        os << v;
        out += os.str();
    } else if constexpr (std::is_base_of_v<engine::Object, D>) {
        AppendObject(out, &v);
    } else {
        out += TypeName(typeid(v));
    }
}

// One value of a list: a collection is bracketed and followed by a blank, anything else is its
// text form followed by a blank.
template <typename T>
void AppendListItem(std::string& out, const T& v) {
    AppendText(out, v);
    out += ' ';
}

}  // namespace detail

class Contemplator {
public:
    // The text form of one value, as the logger writes it.
    template <typename T>
    static std::string ToText(const T& x) {
        std::string s;
        detail::AppendText(s, x);
        return s;
    }
    // The list join: each value followed by one blank.
    template <typename... A>
    static std::string Join(const A&... xs) {
        std::string s;
        (detail::AppendListItem(s, xs), ...);
        return s;
    }

    // One value at a severity (a severity that is no member writes nothing).
    template <typename T>
    static void Log(const T& x, LogTypes logTypes = LogTypes::INFO) {
        if (!IsMember(logTypes)) return;
        Write(logTypes, ToText(x));
    }
    // Any number of values, joined, at INFO.
    static void Log() { Write(LogTypes::INFO, std::string()); }
    template <typename A, typename B, typename... R>
        requires(sizeof...(R) > 0 || !std::is_same_v<std::decay_t<B>, LogTypes>)
    static void Log(const A& a, const B& b, const R&... rest) {
        Write(LogTypes::INFO, Join(a, b, rest...));
    }

    // Tracing lines; written exactly as Log writes them.
    template <typename T>
    static void Verbose(const T& x, LogTypes logTypes = LogTypes::INFO) {
        Log(x, logTypes);
    }
    static void Verbose() { Log(); }
    template <typename A, typename B, typename... R>
        requires(sizeof...(R) > 0 || !std::is_same_v<std::decay_t<B>, LogTypes>)
    static void Verbose(const A& a, const B& b, const R&... rest) {
        Log(a, b, rest...);
    }

    template <typename... A>
    static void I(const A&... xs) { Write(LogTypes::INFO, Join(xs...)); }
    template <typename... A>
    static void W(const A&... xs) { Write(LogTypes::WARNING, Join(xs...)); }
    template <typename... A>
    static void E(const A&... xs) { Write(LogTypes::ERROR, Join(xs...)); }

    // Writes "ReturnCode " + the member's name (or the digits) + ": " + callerString, at ERROR for
    // 401..499, WARNING for 301..399 and INFO otherwise; returns the code unchanged.
    static std::int32_t ReportReturnCode(std::int32_t returnCode, std::string_view callerString, bool isVerbose = false);
    static DataTypes::ReturnCode ReportReturnCode(DataTypes::ReturnCode returnCode, std::string_view callerString, bool isVerbose = false) {
        ReportReturnCode(static_cast<std::int32_t>(returnCode), callerString, isVerbose);
        return returnCode;
    }

    // The raw write at a severity (a value outside the three members writes nothing).
    static void Write(LogTypes logTypes, std::string_view text);

private:
    static bool IsMember(LogTypes t) { return t == LogTypes::WARNING || t == LogTypes::ERROR || t == LogTypes::INFO; }
};

}  // namespace Orvex
