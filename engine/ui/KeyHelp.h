#pragma once
// The players' key help (SeatKeys::HelpLines), drawn above everything while F1 has it shown.
namespace engine {
class KeyHelp {
public:
    static void Install();  // adds the screen pass (idempotent)
};
}  // namespace engine
