#pragma once
// Fills one pool from values set in the scene.
#include <string>

#include "engine/core/Component.h"
#include "framework/pooling/ObjectPooler.h"

namespace Orvex {

class PoolerClient : public engine::Component {
public:
    enum class PoolingType { GlobalPool = 0, LocalPool = 1, UnderThisTransform = 2 };

    PoolTemplate templ;  // `template` in the scene
    PoolingType poolingType = PoolingType::UnderThisTransform;
    std::string poolingKey;  // blank: the template's name
    int itemCount = 20;
    int order = 0;  // negative: at creation; otherwise that many frames after start

    void Awake() override;
    void Start() override;
    void PoolItems();
};

}  // namespace Orvex
