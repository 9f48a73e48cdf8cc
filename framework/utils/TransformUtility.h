#pragma once
// Searches of the scene hierarchy (breadth-first, the node itself first), the root of a
// hierarchy, and centring a parent among its children.
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Orvex {

class TransformUtility {
public:
    // Inactive nodes (own flag or an ancestor's) match only with includeInactiveTransform; their
    // children are still searched.
    static engine::Transform* FindFirstChildWithName(engine::Transform* t, const std::string& name, bool includeInactiveTransform = false);
    static std::vector<engine::Transform*> FindChildrenWithName(engine::Transform* t, const std::string& name, bool includeInactiveTransform = false);
    static engine::Transform* FindFirstChildWithTag(engine::Transform* t, const std::string& tag, bool includeInactiveTransform = false);
    static std::vector<engine::Transform*> FindChildrenWithTag(engine::Transform* t, const std::string& tag, bool includeInactiveTransform = false);
    // Moves the transform to the mean world position of its direct children; they keep their
    // world positions and come back in reversed sibling order.
    static void CentreTransform(engine::Transform* transform);
    // The root of the hierarchy (the transform itself at a root); null, with a warning, for null.
    static engine::Transform* GetLowestAncestor(engine::Transform* transform);
};

}  // namespace Orvex
