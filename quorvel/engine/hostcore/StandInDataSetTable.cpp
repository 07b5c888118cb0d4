#include "quorvel/engine/hostcore/StandInDataSetTable.h"

#include "quorvel/engine/hostcore/DataSetRows.h"
#include "quorvel/engine/hostcore/StandInUserSession.h"
#include "quorvel/engine/store/EngineStatus.h"

namespace quorvel {

std::int32_t StandInDataSetTable::GetDatCursor(ferrolin::HostDatCursor* cursor) {
    if (cursor == nullptr) return kEngineBadArgument;
    *cursor = m_nextCursor++;
    m_walks[*cursor] = Walk{};
    return kEngineOk;
}

std::int32_t StandInDataSetTable::ReadyDat(ferrolin::HostDatCursor cursor, std::int32_t) {
    const auto found = m_walks.find(cursor);
    if (found == m_walks.end()) return kEngineBadArgument;
    Walk walk;
    DataSetRows rows(m_store, "ORDER BY walk_order");
    std::int32_t status;
    while ((status = rows.Next()) == kEngineOk) {
        ferrolin::DataSetInfo info;
        rows.Fill(&info);
        walk.rows.push_back(info);
    }
    walk.end = status;
    walk.ready = true;
    found->second = std::move(walk);
    // A broken row is said when the walk reaches it; a store that cannot be read, at once.
    return status == kEngineStoreError ? status : kEngineOk;
}

std::int32_t StandInDataSetTable::WalkDat(ferrolin::DataSetInfo* info,
                                          ferrolin::HostDatCursor cursor) {
    if (info == nullptr) return kEngineBadArgument;
    const auto found = m_walks.find(cursor);
    if (found == m_walks.end() || !found->second.ready) return kEngineNotFound;
    Walk& walk = found->second;
    if (walk.next < walk.rows.size()) {
        *info = walk.rows[walk.next++];
        return kEngineOk;
    }
    return walk.end;
}

std::int32_t StandInDataSetTable::ReleaseDatCursor(ferrolin::HostDatCursor cursor) {
    return m_walks.erase(cursor) == 1 ? kEngineOk : kEngineBadArgument;
}

const ferrolin::DataSetInfo* StandInDataSetTable::GetSelectedInfo() {
    StandInUserSession session(m_store);
    char user[ferrolin::kUserIdSize] = {};
    std::int32_t no1 = 0;
    std::int32_t no2 = 0;
    m_lastSelectedStatus = session.GetCurUserID(user);
    if (m_lastSelectedStatus == kEngineOk) {
        m_lastSelectedStatus = session.GetSelectedNo(user, &no1, &no2);
    }
    if (m_lastSelectedStatus != kEngineOk) return nullptr;
    // Every row is read in walk order up to the first with the selected number, so that a broken
    // data_no before it is seen instead of being passed over by a WHERE.
    DataSetRows rows(m_store, "ORDER BY walk_order");
    std::int32_t status = kEngineOk;
    while ((status = rows.Next()) == kEngineOk && rows.DataNo() != no2) {
    }
    m_lastSelectedStatus = status;
    if (status != kEngineOk) return nullptr;
    rows.Fill(&m_selected);
    return &m_selected;
}

}  // namespace quorvel
