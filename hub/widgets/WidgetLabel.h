#pragma once
// The text of a widget's label. Stands in for the UI text component until the UI module lands:
// the widgets find labels by child name and write `text`, which games may read back.
#include <string>

#include "engine/core/Component.h"

namespace MultiplayerGames {

class WidgetLabel : public engine::Component {
public:
    std::string text;
};

}  // namespace MultiplayerGames
