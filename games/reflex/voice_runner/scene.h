/*
 * Declares the single registration entry point of the VoiceRunner namespace, taking no arguments.
 */
#pragma once

namespace VoiceRunner {
void RegisterVoiceRunner();
}
