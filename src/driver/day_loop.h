#pragma once
// The day loop of one person over the calendar cursor of the working range:
// each day prepared, evaluated and closed.
namespace qel {

void DayLoop();

}  // namespace qel
