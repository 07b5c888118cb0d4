// The test-only placement moments: at the one the test asks for, the program says it is there and
// waits for the test to let it go on, so that a change another user makes "during the run"
// happens at exactly that moment every time. FERROLIN_TEST_SEAM_DIR names the folder of the
// handshake, for a moment named before-open or before-place:
//   <moment>.wait      made by the test before the run: the program stops there
//   <moment>.reached   made by the program when it gets there
//   <moment>.go        made by the test when the program may go on
// Other moments, and every moment without the variable, pass at once, as in the shipped programs.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/io/PlacementSeam.h"

namespace ferrolin {
namespace {

// A test that never answers must not hang the suite: the program then goes on by itself.
constexpr auto kLongestWait = std::chrono::seconds(30);

const char* StageName(PlacementStage stage) {
    return stage == PlacementStage::BeforeOpen ? "before-open" : "before-place";
}

}  // namespace

void AtPlacementStage(PlacementStage stage) {
    const char* folder = std::getenv("FERROLIN_TEST_SEAM_DIR");
    if (folder == nullptr || *folder == '\0') return;
    const std::string base = std::string(folder) + "/" + StageName(stage);
    if (::access((base + ".wait").c_str(), F_OK) != 0) return;
    const int reached = ::open((base + ".reached").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (reached >= 0) ::close(reached);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (::access((base + ".go").c_str(), F_OK) != 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace ferrolin
