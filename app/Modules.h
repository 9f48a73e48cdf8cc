#pragma once
// One place that registers every module's scenes, templates and runtime hooks.
namespace gamehub {
void RegisterAllModules();
// Until the home screen's boot scene places them: the consent form, the remote configuration and
// the rewarded-video facade, kept across scenes. Only for a normal start (not --scene), so that
// pictures of one scene stay free of the first run's consent card.
void PlaceBootServices();
}
