#include "framework/utils/Supporter.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/base/Blank.h"
#include "framework/base/Contemplator.h"

namespace Orvex {

float Supporter::screenAspect() {
    static const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    return aspect;
}

float Supporter::psHeight() { return static_cast<float>(engine::Screen::width); }
float Supporter::psWidth() { return static_cast<float>(engine::Screen::height); }

float Supporter::pxDiagonal() {
    std::int32_t w = engine::Screen::width, h = engine::Screen::height;
    auto uw = static_cast<std::uint32_t>(w), uh = static_cast<std::uint32_t>(h);
    auto sum = static_cast<std::int32_t>(uw * uw + uh * uh);  // wraps as 32-bit integers do
    return std::sqrt(static_cast<float>(sum));
}

std::pair<float, float> Supporter::GetCanvasReferencedSize(float referenceWidth, float referenceHeight, float match) {
    float m = match < 0 ? 0.0f : (match > 1 ? 1.0f : match);
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    float lw = std::log10(w / referenceWidth);
    float lh = std::log10(h / referenceHeight);
    float s = std::pow(10.0f, lw + m * (lh - lw));
    return {w / s, h / s};
}

bool Supporter::HasANotch() { return engine::Screen::safeArea.height < static_cast<float>(engine::Screen::height); }

namespace {
bool CameraPresent(const engine::Camera* camera, const char* operation) {
    if (engine::IsAlive(camera)) return true;
    engine::Log::Warning(std::string("Supporter: ") + operation + " has no camera to measure");
    return false;
}
}  // namespace

float Supporter::orthoWidth() { return GetCameraOrthographicSize().first; }
float Supporter::orthoHeight() { return GetCameraOrthographicSize().second; }

std::pair<float, float> Supporter::GetCameraOrthographicSize(const engine::Camera* camera) {
    if (!CameraPresent(camera, "GetCameraOrthographicSize")) return {0.0f, 0.0f};
    float size = camera->effectiveOrthographicSize();
    return {2.0f * size * camera->aspect(), 2.0f * size};
}

std::pair<float, float> Supporter::GetCameraOrthographicSize() { return GetCameraOrthographicSize(engine::Camera::main()); }

Supporter::ScreenCorners Supporter::GetScreenBoundsInWorldUnit(float distance, const engine::Camera* camera) {
    if (!CameraPresent(camera, "GetScreenBoundsInWorldUnit")) return {};
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {camera->ScreenToWorldPoint({0, 0, distance}), camera->ScreenToWorldPoint({w, 0, distance}),
            camera->ScreenToWorldPoint({0, h, distance}), camera->ScreenToWorldPoint({w, h, distance})};
}

Supporter::ScreenCorners Supporter::GetScreenBoundsInWorldUnit(float distance) {
    return GetScreenBoundsInWorldUnit(distance, engine::Camera::main());
}

float Supporter::DegtoRad(float d) {
    float r = d / 360.0f;
    r = r * 2.0f;
    return r * 3.1415927f;
}

float Supporter::RadtoDeg(float r) {
    float d = r * 0.5f;
    d = d / 3.1415927f;
    return d * 360.0f;
}

float Supporter::DistanceBetweenPointAndRay(engine::Vector3 p, engine::Vector3 origin, engine::Vector3 direction) {
    return engine::Vector3::Cross(direction, p - origin).magnitude();
}

engine::Vector3 Supporter::GetUnitVector(engine::Vector3 x) {
    float m = x.magnitude();
    return m > 1e-5f ? x / m : engine::Vector3{};
}

engine::Vector2 Supporter::GetUnitVector(engine::Vector2 x) {
    float m = x.magnitude();
    return m > 1e-5f ? x / m : engine::Vector2{};
}

namespace {
float Keep(float given, float old) { return std::isnan(given) ? old : given; }
}  // namespace

engine::Vector3 Supporter::alterMember(engine::Vector3 v, float x, float y, float z) {
    return {Keep(x, v.x), Keep(y, v.y), Keep(z, v.z)};
}

engine::Vector2 Supporter::alterMember(engine::Vector2 v, float x, float y) { return {Keep(x, v.x), Keep(y, v.y)}; }

engine::Color Supporter::alterMember(engine::Color c, float r, float g, float b, float a) {
    return {Keep(r, c.r), Keep(g, c.g), Keep(b, c.b), Keep(a, c.a)};
}

bool Supporter::RandomBool(float trueProbability) { return engine::Random::value() < trueProbability; }

std::string Supporter::RandomString(int length, bool uppercase, bool lowercase, bool digit, bool space, bool underscore) {
    std::string alphabet;
    if (uppercase) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (lowercase) alphabet += "abcdefghijklmnopqrstuvwxyz";
    if (digit) alphabet += "0123456789";
    if (space) alphabet += ' ';
    if (underscore) alphabet += '_';
    if (length <= 0 || alphabet.empty()) return "";
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        out += alphabet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
    return out;
}

bool Supporter::ContainsUpperCase(std::string_view s) {
    for (char c : s)
        if (IsUpperCase(c)) return true;
    return false;
}
bool Supporter::ContainsLowerCase(std::string_view s) {
    for (char c : s)
        if (IsLowerCase(c)) return true;
    return false;
}
bool Supporter::ContainsDigit(std::string_view s) {
    for (char c : s)
        if (IsDigit(c)) return true;
    return false;
}
bool Supporter::ContainsSpace(std::string_view s) { return s.find(' ') != std::string_view::npos; }
bool Supporter::ContainsUnderscore(std::string_view s) { return s.find('_') != std::string_view::npos; }
bool Supporter::IsStrNull(std::string_view str) { return IsBlank(str); }

std::int32_t Supporter::GetCurrentUTCTimeInSeconds() {
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(secs)));
}

std::string Supporter::ObjectText(const engine::Object* o) { return Contemplator::ToText(o); }

std::string Supporter::TypeNameOf(const std::type_info& t) { return detail::TypeName(t); }

void Supporter::LogLookupFailure(const std::string& description) {
    Contemplator::Log("Exception The object has been destroyed but it is still being accessed" + description, LogTypes::INFO);
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::dpi;
    float w = static_cast<float>(engine::Screen::width) / dpi, h = static_cast<float>(engine::Screen::height) / dpi;
    return std::sqrt(w * w + h * h);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    int w = engine::Screen::width, h = engine::Screen::height;
    int longer = std::max(w, h), shorter = std::min(w, h);
    int q = shorter > 0 ? longer / shorter : 2;  // a zero side is as thin as it gets
    return q > 1 || DeviceDiagonalSizeInInches() <= 6.5f ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

}  // namespace Orvex
