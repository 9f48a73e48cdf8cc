#pragma once
// Shared by the tests of the stored settings and of what builds on them.
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "framework/base/MessageQueue.h"
#include "framework/settings/GameSettingManager.h"

namespace settingstest {

// Records each message as "channel|message".
struct Listener : Orvex::IMessageReceiver {
    std::vector<std::string> got;
    void MessageArrives(const std::string& channel, const std::string& message) override { got.push_back(channel + "|" + message); }
};

// Empty in-memory prefs, a new session and no queued messages.
inline void FreshStart() {
    engine::Prefs::OpenInMemory();
    engine::Prefs::DeleteAll();
    Orvex::GameSettingManager::ResetSession();
    Orvex::MessageQueue::Clear();
}

}  // namespace settingstest
