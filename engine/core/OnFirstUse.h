#pragma once
// A system library opened when it is first needed rather than linked in, so the program's start
// neither loads it nor its chain; its functions are looked up by name.
#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::onfirstuse {

// Opens `soname` for good (never closed: what it pulls in keeps state of its own); when it
// cannot, logs `failure` + the loader's reason + `after` and gives null.
inline void* Open(const char* soname, const std::string& failure, const std::string& after = "") {
    void* lib = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = ::dlerror();
        Log::Error(failure + (why ? why : "unknown error") + after);
    }
    return lib;
}

template <typename F>
bool Bind(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(::dlsym(lib, name));
    return out != nullptr;
}

}  // namespace engine::onfirstuse
