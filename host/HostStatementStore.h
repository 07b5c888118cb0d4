#pragma once
// The host's saved financial statements (hostcore). The component makes its own with Create().

#include <cstddef>
#include <cstdint>

#include "host/HostInstall.h"

namespace ferrolin {

// The settings text (kind 100) holds a [Note_ section per notes group, whose Disp value says
// whether the group's notes are shown. The component keeps the flags of the first 50 groups; the
// aggregation reads them and the report's notes list obeys them.
inline constexpr std::size_t kNoteDisplayFlagCount = 50;

class HostStatementStore : public HostCreatable<HostStatementStore> {
public:
    virtual ~HostStatementStore() = default;
    virtual std::int32_t AttachSetMgr(HostSetMgr* setMgr) = 0;
    virtual std::int32_t SetCurDataID(const char* dataId) = 0;
    virtual std::int32_t AttachOptLink(HostOptLink* optLink) = 0;
    // Kind 100, 0 or 1000. 0: `*text` holds a zero-terminated text allocated with CoTaskMemAlloc,
    // which the caller releases with CoTaskMemFree. A text set on failure must be released too.
    virtual std::int32_t GetDataType02(std::int32_t kind, char** text, std::int32_t* length) = 0;
};

}  // namespace ferrolin
