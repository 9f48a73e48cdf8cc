#pragma once
// The framework's static toolbox: screen metrics, angle and vector arithmetic, the
// component-replacing copy alterMember (NaN keeps a component), random draws, ASCII character
// classes, bits of 32-bit masks, UTC time, and the generic component lookups.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Camera;
}

namespace Orvex {

class Supporter {
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    // Screen width / height in pixels, taken once, at the first call.
    static float screenAspect();

    // Deliberately crossed, as the callers expect: psHeight is the pixel width.
    static float psHeight();
    static float psWidth();
    // sqrt(w*w + h*h), the sum formed in 32-bit integers.
    static float pxDiagonal();
    // (width / s, height / s), s blending the width and height ratios geometrically by `match`.
    static std::pair<float, float> GetCanvasReferencedSize(float referenceWidth, float referenceHeight, float match);
    // The safe area is lower than the screen (widths are not compared).
    static bool HasANotch();

    // Visible width (2 x size x aspect) and height (2 x size) of the main camera in world units.
    // Without a camera (absent or destroyed) the sizes are 0 and a warning is logged.
    static float orthoWidth();
    static float orthoHeight();
    static std::pair<float, float> GetCameraOrthographicSize(const engine::Camera* camera);
    static std::pair<float, float> GetCameraOrthographicSize();
    // The screen's corners, each `distance` world units in front of the camera: bottom-left,
    // bottom-right, top-left, top-right. Zero vectors, with a warning, without a camera.
    using ScreenCorners = std::tuple<engine::Vector3, engine::Vector3, engine::Vector3, engine::Vector3>;
    static ScreenCorners GetScreenBoundsInWorldUnit(float distance, const engine::Camera* camera);
    static ScreenCorners GetScreenBoundsInWorldUnit(float distance);

    static float DegtoRad(float d);
    static float RadtoDeg(float r);
    // |direction x (p - origin)|: the distance to the ray's whole line for a unit direction.
    static float DistanceBetweenPointAndRay(engine::Vector3 p, engine::Vector3 origin, engine::Vector3 direction);
    template <typename R>
        requires requires(const R& r) {
            r.origin;
            r.direction;
        }
    static float DistanceBetweenPointAndRay(engine::Vector3 p, const R& ray) {
        return DistanceBetweenPointAndRay(p, ray.origin, ray.direction);
    }
    static engine::Vector3 GetUnitVector(engine::Vector3 x);
    static engine::Vector2 GetUnitVector(engine::Vector2 x);
    // -1 below 0, else +1 (0, -0 and NaN give +1).
    static float Sign(float x) { return x < 0 ? -1.0f : 1.0f; }

    static engine::Vector3 alterMember(engine::Vector3 v, float x = NaN, float y = NaN, float z = NaN);
    static engine::Vector2 alterMember(engine::Vector2 v, float x = NaN, float y = NaN);
    static engine::Color alterMember(engine::Color c, float r = NaN, float g = NaN, float b = NaN, float a = NaN);

    // A uniform draw from [0, 1] (both ends) below trueProbability.
    static bool RandomBool(float trueProbability = 0.5f);
    static std::string RandomString(int length, bool uppercase = true, bool lowercase = true, bool digit = true,
                                    bool space = true, bool underscore = true);

    static bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
    static bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }
    static bool IsAlpha(char c) { return IsUpperCase(c) || IsLowerCase(c); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool ContainsUpperCase(std::string_view s);
    static bool ContainsLowerCase(std::string_view s);
    static bool ContainsDigit(std::string_view s);
    static bool ContainsSpace(std::string_view s);  // the blank only
    static bool ContainsUnderscore(std::string_view s);
    static bool IsStrNull(std::string_view str);

    // Bit `rightMostIndex` modulo 32 (32 acts as 0, -1 as 31).
    static bool GetBit(std::int32_t mask, int rightMostIndex) { return (static_cast<std::uint32_t>(mask) >> (rightMostIndex & 31)) & 1u; }
    static std::int32_t SetBit(std::int32_t mask, int rightMostIndex) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) | Bit(rightMostIndex)); }
    static std::int32_t UnsetBit(std::int32_t mask, int rightMostIndex) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & ~Bit(rightMostIndex)); }
    static std::int32_t ToggleBit(std::int32_t mask, int rightMostIndex) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) ^ Bit(rightMostIndex)); }

    // Whole seconds since 1970-01-01 UTC, the low 32 bits of the 64-bit count.
    static std::int32_t GetCurrentUTCTimeInSeconds();

    // The first component, in the object's order, whose class is T or derives from it. Only the
    // chain of component classes counts, so T must be a component class. A destroyed object logs
    // the failure at INFO and gives null.
    template <typename T>
    static T* GetComponentDerivingFrom(const engine::GameObject* gameObject) {
        static_assert(std::is_base_of_v<engine::Component, T>, "the lookup walks component classes only");
        std::string description = "Supporter: Get Component Deriving from " + TypeNameOf<T>() + " in " + ObjectText(gameObject);
        if (!engine::IsAlive(gameObject)) {
            LogLookupFailure(description);
            return nullptr;
        }
        for (const auto& c : gameObject->components())
            if (c->IsAlive())
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    // Hold objects that may be destroyed through a Ref: a raw pointer to a freed object is unusable.
    template <typename T>
    static T* GetComponentDerivingFrom(const engine::Ref<engine::GameObject>& gameObject) {
        return GetComponentDerivingFrom<T>(gameObject.get());
    }
    template <typename T>
    static T* GetComponentDerivingFrom(const engine::Transform* transform) {
        static_assert(std::is_base_of_v<engine::Component, T>, "the lookup walks component classes only");
        return GetComponentDerivingFrom<T>(engine::IsAlive(transform) ? transform->gameObject() : nullptr);
    }
    template <typename T>
    static T* ConvertComponentTo(engine::Component* component) {
        static_assert(std::is_base_of_v<engine::Component, T>, "the lookup walks component classes only");
        if (!engine::IsAlive(component)) {
            LogLookupFailure("Supporter: Convert component " + ObjectText(component) + " to type " + TypeNameOf<T>());
            return nullptr;
        }
        return dynamic_cast<T*>(component);
    }

    // One of the values, drawn uniformly; T's default when none is given.
    template <typename T = float, typename... R>
    static std::common_type_t<T, R...> RandomSet() {
        return {};
    }
    template <typename T, typename... R>
    static std::common_type_t<T, R...> RandomSet(T first, R... rest) {
        using C = std::common_type_t<T, R...>;
        std::array<C, 1 + sizeof...(R)> all{static_cast<C>(first), static_cast<C>(rest)...};
        return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
    }

private:
    static std::uint32_t Bit(int i) { return 1u << (i & 31); }
    static std::string ObjectText(const engine::Object* o);
    static void LogLookupFailure(const std::string& description);
    template <typename T>
    static std::string TypeNameOf();
    static std::string TypeNameOf(const std::type_info& t);
};

template <typename T>
std::string Supporter::TypeNameOf() {
    return TypeNameOf(typeid(T));
}

enum class ENUM_Device_Type : int { Tablet = 0, Phone = 1 };

class DeviceTypeChecker {
public:
    static float DeviceDiagonalSizeInInches();
    // Phone when the longer side is at least twice the shorter, or the diagonal is 6.5" or less.
    static ENUM_Device_Type GetDeviceType();
};

}  // namespace Orvex
