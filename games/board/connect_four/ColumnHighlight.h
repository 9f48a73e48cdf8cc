#pragma once
// A faint bar over the column the hovering piece would drop into, in the side's colour, shown
// while a person aims (not while a piece falls, not for the computer).
#include "engine/core/Component.h"

namespace MultiplayerGames::ConnectFour {

class ColumnHighlight : public engine::Component {
public:
    float alpha = 0.22f;

    // The column being lit, -1 when hidden.
    int column() const { return column_; }

    void LateUpdate() override;

private:
    int column_ = -1;
};

}  // namespace MultiplayerGames::ConnectFour
