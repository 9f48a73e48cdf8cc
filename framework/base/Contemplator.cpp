/*
 * Turns values into log text and passes finished lines to the engine log. The header's templates
 * call the helpers in detail for floats, engine objects and type names. Return codes get a
 * severity from their range, then go through Write like other text.
 */
#include "framework/base/Contemplator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvex {
namespace detail {

void AppendFloat(std::string& out, double v, bool single) {
    out += single ? engine::fmt::ToString(static_cast<float>(v)) : engine::fmt::ToString(v);
}

// The demangler allocates its result with malloc, so free is the deleter. If demangling fails, the
// raw type name is used.
std::string TypeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

void AppendObject(std::string& out, const engine::Object* o) {
    // This test comes first because the casts and typeid below need a living object.
    if (!engine::IsAlive(o)) {
        out += "null";
        return;
    }
    // The platform's form: an object by its name, a component by its object's name and its class.
    if (auto* g = dynamic_cast<const engine::GameObject*>(o)) {
        out += g->name();
    } else if (auto* c = dynamic_cast<const engine::Component*>(o); c && c->gameObject()) {
        out += c->gameObject()->name() + " (" + TypeName(typeid(*o)) + ")";
    } else {
        // Also reached by a component that has no game object.
        out += TypeName(typeid(*o));
    }
}

}  // namespace detail

void Contemplator::Write(LogTypes logTypes, std::string_view text) {
    switch (logTypes) {
        case LogTypes::INFO: engine::Log::Write(engine::LogLevel::Info, text); break;
        case LogTypes::WARNING: engine::Log::Write(engine::LogLevel::Warning, text); break;
        case LogTypes::ERROR: engine::Log::Write(engine::LogLevel::Error, text); break;
    }
}

std::int32_t Contemplator::ReportReturnCode(std::int32_t returnCode, std::string_view callerString, bool /*isVerbose*/) {
    // Built by hand: the settings store reports on every read, so this runs at every sound.
    std::string line;
    const char* member = DataTypes::MemberName(returnCode);
    // The fixed text takes 13 characters and the longest member name 34, so one allocation is
    // enough.
    line.reserve(16 + callerString.size() + 40);
    line += "ReturnCode ";
    if (member) line += member;
    else line += std::to_string(returnCode);
    line += ": ";
    line += callerString;
    // The range decides, not membership: 405 has no name but is logged as ERROR with its digits,
    // while 300 is INFO.
    LogTypes level = DataTypes::IsErrorCode(returnCode)     ? LogTypes::ERROR
                     : DataTypes::IsWarningCode(returnCode) ? LogTypes::WARNING
                                                            : LogTypes::INFO;
    Write(level, line);
    return returnCode;
}

}  // namespace Orvex
