// Replacement attributes on Windows. A file's permission bits and group have no meaning there: who
// may read and write it is the access control list, which a new file takes from its folder's
// inheritance. A replacement made in the same folder therefore gets what the folder gives every
// file in it, as the file it replaces did unless someone set that one apart by hand, and nothing
// is carried over or applied.
#include "platform/paths/ReplacementAttributes.h"

namespace ferrolin {

ReplacementAttributes AttributesReplacing(const struct stat& /*replaced*/) {
    return AttributesOfNewFile();
}

ReplacementAttributes AttributesReplacingOwnFile(const struct stat& /*replaced*/) {
    return AttributesOfNewFile();
}

ReplacementAttributes AttributesOfNewFile() { return {0666, std::nullopt}; }

bool ApplyReplacementAttributes(int /*fd*/, const ReplacementAttributes& /*attributes*/) {
    return true;
}

}  // namespace ferrolin
