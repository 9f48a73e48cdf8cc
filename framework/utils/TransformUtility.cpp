/*
 * The four searches by name or tag share one queue-driven walk and differ in the test they pass
 * and in whether it stops at the first match. Finding nothing gives null from the single lookups
 * and an empty vector from the others. CentreTransform moves a parent without moving its children
 * by detaching them for the duration, and GetLowestAncestor climbs the parent links.
 */
#include "framework/utils/TransformUtility.h"

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvex {
namespace {

template <typename Match>
void Walk(engine::Transform* t, bool includeInactive, bool firstOnly, const Match& match, std::vector<engine::Transform*>& out) {
    if (!engine::IsAlive(t)) return;
    // First in, first out: each level is finished before the next begins, so the first match is
    // the shallowest one, and siblings are tried in their order.
    std::deque<engine::Transform*> queue{t};
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        engine::GameObject* g = node->gameObject();
        if (match(g) && (includeInactive || g->activeInHierarchy())) {
            out.push_back(node);
            if (firstOnly) return;
        }
        for (engine::Transform* c : node->children())
            if (engine::IsAlive(c)) queue.push_back(c);
    }
}

}  // namespace

engine::Transform* TransformUtility::FindFirstChildWithName(engine::Transform* t, const std::string& name, bool inc) {
    std::vector<engine::Transform*> out;
    Walk(t, inc, true, [&](engine::GameObject* g) { return g->name() == name; }, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<engine::Transform*> TransformUtility::FindChildrenWithName(engine::Transform* t, const std::string& name, bool inc) {
    std::vector<engine::Transform*> out;
    Walk(t, inc, false, [&](engine::GameObject* g) { return g->name() == name; }, out);
    return out;
}

engine::Transform* TransformUtility::FindFirstChildWithTag(engine::Transform* t, const std::string& tag, bool inc) {
    std::vector<engine::Transform*> out;
    Walk(t, inc, true, [&](engine::GameObject* g) { return g->tag() == tag; }, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<engine::Transform*> TransformUtility::FindChildrenWithTag(engine::Transform* t, const std::string& tag, bool inc) {
    std::vector<engine::Transform*> out;
    Walk(t, inc, false, [&](engine::GameObject* g) { return g->tag() == tag; }, out);
    return out;
}

void TransformUtility::CentreTransform(engine::Transform* transform) {
    if (!engine::IsAlive(transform) || transform->childCount() == 0) return;
    engine::Vector3 sum{};
    // A separate list, since the SetParent calls below change the transform's own children.
    std::vector<engine::Transform*> kids = transform->children();
    for (engine::Transform* c : kids) sum += c->position();
    engine::Vector3 mean = sum / static_cast<float>(kids.size());
    std::vector<engine::Transform*> remembered;
    // Children must be detached before the move, or the parent would carry them along. With
    // children at x 2 and 6 the parent goes to 4 and they stay put. Children A, B, C are
    // remembered, and so reattached, as C, B, A.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        (*it)->SetParent(nullptr, true);
        remembered.push_back(*it);
    }
    transform->SetPosition(mean);
    for (engine::Transform* c : remembered) c->SetParent(transform, true);
}

engine::Transform* TransformUtility::GetLowestAncestor(engine::Transform* transform) {
    if (!engine::IsAlive(transform)) {
        engine::Log::Warning("NullReferenceException in GetLowestAncestor: Transform is null.");
        return nullptr;
    }
    while (transform->parent()) transform = transform->parent();
    return transform;
}

}  // namespace Orvex
