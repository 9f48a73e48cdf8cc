#pragma once
// Components that fit a scene to the device: a sprite stretched over the camera's view, a
// background at the view's right edge, a 2D speed cap, a UI rectangle clear of the unsafe
// borders, a remembered scroll position, and a fitter that sizes other rectangles.
#include <limits>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/layout/LayoutMath.h"

namespace engine {
class Rigidbody2D;
class RectTransform;
}  // namespace engine

namespace Orvex {

class SpriteStretcher : public engine::Component {
public:
    using PreserveAspectMode = layout::PreserveAspectMode;
    bool preserveAspect = false;
    PreserveAspectMode preserveAspectMode = PreserveAspectMode::FIT;
    bool percentage = false;
    float widthPadding = 0, heightPadding = 0;
    int order = 0;

    void Awake() override;
    void Start() override;
    void Stretch();
};

class BackGroundToPosition : public engine::Component {
public:
    void Start() override;
};

class VelocityLimiter : public engine::Component {
public:
    float maxVelocity = std::numeric_limits<float>::max();
    engine::Ref<engine::Rigidbody2D> body;
    void Start() override;
};

class SafeAreaSetter : public engine::Component {
public:
    bool top = false, bottom = false, left = false, right = false;
    void Awake() override;
};

// The remembered vertical scroll positions by object name, for the life of the process. The
// scroll view side waits for the UI's scroll view; until then callers use these two.
// A scroll view that keeps its vertical position across scene loads: at start it restores the
// position remembered under its object's name (the top the first time), and when it is switched
// off (also when its scene unloads) it remembers where it was.
class ScrollingPositionCacher : public engine::Component {
public:
    void Start() override;
    void OnDisable() override;
    // The scroll view found at start.
    engine::Ref<engine::ScrollRect> scrollView;

    static std::map<std::string, float>& vPs();
    // The position to show for `name`: 1 (the top) when nothing usable is stored (stored then).
    static float Restore(const std::string& name);
    static void Remember(const std::string& name, float verticalNormalizedPosition);
};

class InvertPreferSize : public engine::Component, public engine::ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    engine::Ref<engine::RectTransform> horizontalTarget, verticalTarget;
    float widthSizeOffset = 0, heightSizeOffset = 0;
    FitMode horizontalFitMode = FitMode::Unconstrained, verticalFitMode = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    engine::RectTransform* Own();
    engine::Ref<engine::RectTransform> rect_;
};

// Layout groups that size their children by a fixed aspect ratio; all placing happens in the
// vertical input step.
class ResponsiveLayoutGroup : public engine::LayoutGroup {
public:
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    // Places the children in the computed cells and takes on the group's own fitted size.
    void ApplyLayout(const layout::LayoutResult& r);
};

class ResponsiveHorizontalLayout : public ResponsiveLayoutGroup {
public:
    float cellRatio = 1, spacing = 0, hS = 0;
    bool isRelative = false, autoFitWidth = false, adaptiveSpacing = false;
    float maxSpacing = 100, minSpacing = 0;
    bool isCenter = false;
    void CalculateLayoutInputVertical() override;
};

class ResponsiveVerticalLayout : public ResponsiveLayoutGroup {
public:
    float cellRatio = 1, spacing = 0, hS = 0;
    bool isRelative = false, autoFitHeight = false;
    void CalculateLayoutInputVertical() override;
};

class ResponsiveGridLayout : public ResponsiveLayoutGroup {
public:
    float cellRatio = 1, hSpacing = 0, vSpacing = 0, hS = 0, vS = 0;
    bool isRelative = false, autoFitHeight = true;
    int columns = 1, rows = 1;
    bool dependHeight = false, autoCenter = false;
    void CalculateLayoutInputVertical() override;
};

}  // namespace Orvex
