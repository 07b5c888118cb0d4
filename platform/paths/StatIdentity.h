#pragma once
// Linux: which file a status names, by its device and inode. (On Windows the C runtime's st_dev
// and st_ino do not tell files apart; the services there take identities from the handle.)

#include <sys/stat.h>

#include "platform/paths/Existence.h"

namespace ferrolin {

inline FileIdentity IdentityOf(const struct stat& info) { return {info.st_dev, info.st_ino}; }

}  // namespace ferrolin
