#pragma once
// The two moments of a report's placement where another user's change would do the most harm:
// after Execute's checks, before the report's folder is opened; and after the new file is written
// and flushed, before it is put in place. The shipped programs do nothing there; a test-only build
// of an edition links its own version that stops at each moment, so that the shared-folder tests
// make a change there every time instead of by timing luck.

namespace ferrolin {

enum class PlacementStage { BeforeOpen, BeforePlace };

void AtPlacementStage(PlacementStage stage);

}  // namespace ferrolin
