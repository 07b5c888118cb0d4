#pragma once
// The host's folder service (hostfile).

#include <cstdint>
#include <string>

#include "host/HostInstall.h"

namespace ferrolin {

class HostFileManager : public HostSingleton<HostFileManager> {
public:
    virtual ~HostFileManager() = default;
    // Kind 0: default output folder; kind 1: folder of the remembered-settings file. A Windows-form
    // folder ending in a backslash, or empty. The caller gets its own copy.
    virtual std::string GetAppFolderPath(std::int32_t kind) = 0;
    // The status of the last GetAppFolderPath: 0, or the engine's read-failure status (-20, -21)
    // when the folder's setting could not be read. The folder is then empty, which must not be
    // taken for "no folder": the call itself has no other way to say it failed.
    virtual std::int32_t GetLastFolderStatus() const { return 0; }
};

}  // namespace ferrolin
