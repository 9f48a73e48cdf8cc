#pragma once
// Places its UI rectangle by arithmetic expressions over the sizes of the canvas (cw, ch), the
// parent (pw, ph), the parent's sprite fitted inside it (dw, dh) and its own sprite (sw, sh), once,
// then removes itself. An expression that fails is logged and nothing is written.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Orvex {

class UIAligner : public engine::Component {
public:
    std::string posX, posY, width, height, top, bottom, left, right;
    int order = 0;

    // Names in the order they are replaced, and their value texts ("NaN" when unavailable).
    static constexpr std::array<const char*, 8> kNames = {"pw", "ph", "cw", "ch", "sw", "sh", "dh", "dw"};
    struct Values {
        std::array<std::string, 8> text{"NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN"};  // by kNames
        void Set(const char* name, float v);
    };
    static std::string Substitute(const std::string& expression, const Values& values);
    // Numbers, + - * /, parentheses; nullopt (with the reason) for anything else.
    static std::optional<float> Eval(const std::string& expression, std::string* error = nullptr);

    // True when the placement was written (or there was nothing to place); false when an
    // expression failed, in which case the component stays.
    bool Align();
    void ClearStringParameters();
    void SetStringParameters();

    void Awake() override;
    void Start() override;
};

}  // namespace Orvex
