#pragma once
// A view of the world: orthographic (half-height `orthographicSize`) or perspective (vertical
// `fieldOfView`), drawn into a normalised viewport `rect` of the screen, in `depth` order.
// It looks along its transform's forward (+z); screen points are pixels, y up; a screen point's z
// is the distance in front of the camera.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = ~0;
    // 0: off. While the picture is narrower than this aspect (width / height), an orthographic
    // view grows taller and a perspective one widens its vertical angle, so the width seen at this
    // aspect stays in view on tall phones; at this aspect or wider nothing changes.
    float fitWidthAspect = 0;
    // The half-height and vertical angle the camera draws with, after `fitWidthAspect`.
    float effectiveOrthographicSize() const;
    float effectiveFieldOfView() const;

    // The camera's own picture size in pixels, as a render texture it draws into would have;
    // (0, 0): none, the picture is its screen viewport. With a size the picture keeps that
    // shape (aspect) and is shown stretched over the viewport, and image points (pixels of that
    // picture, y up) map to and from the screen through the viewport.
    Vector2 targetSize;
    Vector2 imageSize() const;  // targetSize, or the viewport's size in pixels
    Vector3 ImageToScreenPoint(Vector3 image) const;
    Vector3 ScreenToImagePoint(Vector3 screen) const;
    Vector3 ImageToViewportPoint(Vector3 image) const;
    Vector3 WorldToImagePoint(Vector3 world) const;
    Ray ImagePointToRay(Vector3 image) const;

    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 v) const;
    Vector3 ScreenToViewportPoint(Vector3 s) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // World point to camera space (x right, y up, z forward).
    Vector3 WorldToCameraPoint(Vector3 world) const;

    // The first enabled, active camera tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled, active cameras in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // For the test driver's world taps: the main camera's screen point (x, y).
    static Vector2 MainWorldToScreen(Vector3 world);
};

}  // namespace engine
