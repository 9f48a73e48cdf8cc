/*
 * Maps return codes to their enumerator names for log lines, falling back to decimal digits for
 * values that have no enumerator.
 */
#include "framework/base/DataTypes.h"

namespace Orvex::DataTypes {

const char* MemberName(std::int32_t code) {
    // ReturnCode has a fixed underlying type, so casting any int32 to it is well defined, even
    // when no case matches.
    switch (static_cast<ReturnCode>(code)) {
// Label and text come from the same token, so a name cannot drift from its enumerator. A new
// enumerator needs its own line below, or it is logged by number.
#define GH_RC(n) \
    case ReturnCode::n: return #n;
        GH_RC(OK)
        GH_RC(WARNING_RESOURCE_UNAVAILABLE)
        GH_RC(WARNING_MULTIPLE_CALLS_NOT_ALLOWED)
        GH_RC(WARNING_MULTIPLE_KEYS)
        GH_RC(WARNING_GAME_NOT_PLAYING)
        GH_RC(WARNING_KEY_NOT_FOUND)
        GH_RC(WARNING_NOT_FOUND)
        GH_RC(WARNING_NULL)
        GH_RC(WARNING_VALIDATION_FAILED)
        GH_RC(WARNING_UNAUTHORIZED)
        GH_RC(WARNING_WRONG_PHASE)
        GH_RC(WARNING_ACTION_INCOMPLETE)
        GH_RC(WARNING_NOT_SUFFICIENT)
        GH_RC(WARNING_LOCKED)
        GH_RC(WARNING_STORE_NOT_OPEN)
        GH_RC(WARNING_UNKNOWN)
        GH_RC(ERROR_RESOURCE_UNAVAILABLE)
        GH_RC(ERROR_FORBIDDEN_STATE_CHANGE)
        GH_RC(ERROR_MULTIPLE_KEYS)
        GH_RC(ERROR_RESOURCE_INITIALIZATION)
        GH_RC(ERROR_INAPPROPRIATE_ACTION)
        GH_RC(ERROR_PREREQUISITES_FAILED)
        GH_RC(ERROR_ACTION_UNDONE)
        GH_RC(ERROR_RESOURCES_INVALID)
        GH_RC(ERROR_ACTION_UNDEFINED)
        GH_RC(ERROR_WRONG_PARAMETER)
        GH_RC(ERROR_NULL)
        GH_RC(ERROR_NAME_INVALID)
        GH_RC(ERROR_WRONG_PHASE)
        GH_RC(ERROR_KEY_NOT_FOUND)
        GH_RC(ERROR_UNAUTHORIZED)
        GH_RC(ERROR_GAME_OVER)
        GH_RC(ERROR_UNKNOWN)
#undef GH_RC
    }
    return nullptr;
}

// For example, 305 gives "WARNING_KEY_NOT_FOUND" and 405 gives "405".
std::string ToString(ReturnCode code) {
    auto v = static_cast<std::int32_t>(code);
    if (const char* n = MemberName(v)) return n;
    return std::to_string(v);
}

}  // namespace Orvex::DataTypes
