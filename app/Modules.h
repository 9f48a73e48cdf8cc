#pragma once
// One place that registers every module's scenes, templates and runtime hooks.
namespace gamehub {
void RegisterAllModules();
}
