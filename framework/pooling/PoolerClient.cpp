/*
 * Fills one pool through ObjectPooler, either in Awake when order is negative or through the frame
 * scheduler from Start.
 */
#include "framework/pooling/PoolerClient.h"

#include "framework/scheduling/Watchers.h"
#include "framework/utils/Supporter.h"

namespace Orvex {

void PoolerClient::Awake() {
    if (order < 0) PoolItems();
}

void PoolerClient::Start() {
    if (order < 0 || !templ.IsSet()) return;
    engine::Ref<PoolerClient> self(this);
    // An order of 0 also goes through the scheduler, with a delay of 0 frames.
    LWatcher::ScheduleFrames([self] {
        if (self) self->PoolItems();
    }, order);
}

void PoolerClient::PoolItems() {
    // Stored back in the field, so the key in use can be read from the component afterwards.
    if (Supporter::IsStrNull(poolingKey)) poolingKey = templ.Name();
    switch (poolingType) {
        case PoolingType::GlobalPool: ObjectPooler::PoolAlwaysAlive(templ, poolingKey, itemCount); break;
        case PoolingType::LocalPool: ObjectPooler::PoolWithinScene(templ, poolingKey, itemCount); break;
        case PoolingType::UnderThisTransform:
            ObjectPooler::PoolUnderCustomTransform(templ, poolingKey, transform(), itemCount);
            break;
    }
}

}  // namespace Orvex
