#include "driver/inner_day_loop.h"

namespace qel {

int32_t InnerDayLoop() { return 0; }

}  // namespace qel
