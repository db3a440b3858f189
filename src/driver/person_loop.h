#pragma once
// The person loop of a run unit: over the person cursor the intake opened,
// each person's working range, its days and its period passes.
namespace qel {

void PersonLoop();

// Called as each run unit's person loop begins, before its first person; for
// tests that watch the units the intake hands over.
using UnitObserver = void (*)();
void SetUnitObserver(UnitObserver fn);

}  // namespace qel
