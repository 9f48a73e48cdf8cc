/*
 * Counts nested holds on the game's clocks: the first hold saves the time scale and sets it to 0,
 * the last release puts it back, and Advance adds real seconds to the games' clock only while
 * nothing holds it.
 */
#include "engine/core/GameHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
int g_holds = 0;
float g_foundTimeScale = 1;
}  // namespace

void GameHold::Hold() {
    if (g_holds++ == 0) {
        // Saved by the outermost hold alone; a nested one would save 0 and the last release would
        // leave time stopped.
        g_foundTimeScale = Time::timeScale;
        Time::timeScale = 0;
        Time::gameRealDeltaTime = 0;
    }
}

void GameHold::Release() {
    if (g_holds == 0) return;
    if (--g_holds == 0) Time::timeScale = g_foundTimeScale;
}

bool GameHold::held() { return g_holds > 0; }

bool GameHold::KeepsTrueTime(const GameObject* g) {
    if (!g || !g->IsAlive()) return false;
    if (g->scene() == &World::Get().persistent) return true;
    return g->GetComponentInParent<engine::KeepsTrueTime>(true) != nullptr;
}

void GameHold::Advance(double realSeconds) {
    Time::gameRealDeltaTime = held() ? 0.f : Time::unscaledDeltaTime;
    if (!held()) Time::gameRealtime += realSeconds;
}

void GameHold::Reset() {
    g_holds = 0;
    g_foundTimeScale = 1;
    Time::gameRealtime = 0;
    Time::gameRealDeltaTime = 0;
}

}  // namespace engine
