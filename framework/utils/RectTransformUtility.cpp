#include "framework/utils/RectTransformUtility.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/utils/Supporter.h"

namespace Orvex {
namespace {
constexpr float NaN = Supporter::NaN;

bool Present(const engine::RectTransform* rt, const char* operation) {
    if (engine::IsAlive(rt)) return true;
    engine::Log::Warning(std::string("RectTransformUtility: ") + operation + " was given no rectangle");
    return false;
}
}  // namespace

void RectTransformUtility::SetLeft(engine::RectTransform* rt, float left) {
    if (Present(rt, "SetLeft")) rt->SetOffsetMin(Supporter::alterMember(rt->offsetMin(), left, NaN));
}
float RectTransformUtility::GetLeft(const engine::RectTransform* rt) { return Present(rt, "GetLeft") ? rt->offsetMin().x : 0.0f; }

void RectTransformUtility::SetRight(engine::RectTransform* rt, float right) {
    if (Present(rt, "SetRight")) rt->SetOffsetMax(Supporter::alterMember(rt->offsetMax(), -right, NaN));
}
float RectTransformUtility::GetRight(const engine::RectTransform* rt) { return Present(rt, "GetRight") ? -rt->offsetMax().x : 0.0f; }

void RectTransformUtility::SetTop(engine::RectTransform* rt, float top) {
    if (Present(rt, "SetTop")) rt->SetOffsetMax(Supporter::alterMember(rt->offsetMax(), NaN, -top));
}
float RectTransformUtility::GetTop(const engine::RectTransform* rt) { return Present(rt, "GetTop") ? -rt->offsetMax().y : 0.0f; }

void RectTransformUtility::SetBottom(engine::RectTransform* rt, float bottom) {
    if (Present(rt, "SetBottom")) rt->SetOffsetMin(Supporter::alterMember(rt->offsetMin(), NaN, bottom));
}
float RectTransformUtility::GetBottom(const engine::RectTransform* rt) { return Present(rt, "GetBottom") ? rt->offsetMin().y : 0.0f; }

void RectTransformUtility::SetAnchoredX(engine::RectTransform* rt, float x) {
    if (Present(rt, "SetAnchoredX")) rt->SetAnchoredPosition(Supporter::alterMember(rt->anchoredPosition(), x, NaN));
}
float RectTransformUtility::GetAnchoredX(const engine::RectTransform* rt) {
    return Present(rt, "GetAnchoredX") ? rt->anchoredPosition().x : 0.0f;
}

void RectTransformUtility::SetAnchoredY(engine::RectTransform* rt, float y) {
    if (Present(rt, "SetAnchoredY")) rt->SetAnchoredPosition(Supporter::alterMember(rt->anchoredPosition(), NaN, y));
}
float RectTransformUtility::GetAnchoredY(const engine::RectTransform* rt) {
    return Present(rt, "GetAnchoredY") ? rt->anchoredPosition().y : 0.0f;
}

void RectTransformUtility::SetWidth(engine::RectTransform* rt, float w) {
    if (Present(rt, "SetWidth")) rt->SetSizeDelta(Supporter::alterMember(rt->sizeDelta(), w, NaN));
}
float RectTransformUtility::GetWidth(const engine::RectTransform* rt) { return Present(rt, "GetWidth") ? rt->sizeDelta().x : 0.0f; }

void RectTransformUtility::SetHeight(engine::RectTransform* rt, float h) {
    if (Present(rt, "SetHeight")) rt->SetSizeDelta(Supporter::alterMember(rt->sizeDelta(), NaN, h));
}
float RectTransformUtility::GetHeight(const engine::RectTransform* rt) { return Present(rt, "GetHeight") ? rt->sizeDelta().y : 0.0f; }

engine::Rect RectTransformExtensions::GetWorldSapceRect(const engine::RectTransform* rt) {
    if (!Present(rt, "GetWorldSapceRect")) return {};
    engine::Rect local = rt->rect();
    engine::Vector3 centre = rt->TransformPoint(engine::Vector3(local.center()));
    return {centre.x - local.width / 2, centre.y - local.height / 2, local.width, local.height};
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b) {
    return Overlaps(a, b, false);
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse) {
    if (!Present(a, "Overlaps") || !Present(b, "Overlaps")) return false;
    engine::Rect p = GetWorldSapceRect(a), q = GetWorldSapceRect(b);
    if (allowInverse) {
        for (engine::Rect* r : {&p, &q}) {
            if (r->width < 0) {
                r->x += r->width;
                r->width = -r->width;
            }
            if (r->height < 0) {
                r->y += r->height;
                r->height = -r->height;
            }
        }
    }
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

}  // namespace Orvex
