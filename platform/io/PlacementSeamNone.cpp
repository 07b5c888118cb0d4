// The shipped programs' placement moments: nothing happens there.

#include "platform/io/PlacementSeam.h"

namespace ferrolin {

void AtPlacementStage(PlacementStage) {}

}  // namespace ferrolin
