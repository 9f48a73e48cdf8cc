#pragma once
// The framework's static state back to its boot values on every engine::Runtime::Reset: the
// settings session, message channels, pools, touch handlers, the curtain, the dialog cache and
// order, the frame counter and the schedulers' instances and background record.

namespace Orvex {

// Adds the reset once; later calls do nothing. Call it before the boot reset (the program) or
// from each test fixture's SetUp (the reset then runs from the next test driver on).
void RegisterFrameworkResets();

}  // namespace Orvex
