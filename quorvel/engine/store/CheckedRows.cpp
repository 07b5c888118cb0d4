#include "quorvel/engine/store/CheckedRows.h"

#include <string>

#include "quorvel/engine/store/EngineStatus.h"

namespace quorvel {

std::int32_t CheckedRows::Next() {
    switch (m_query.Next()) {
        case Statement::Step::Row: {
            const ferrolin::Result<void> kept = m_check.Check(m_query);
            // A value that could not be handed out says nothing about the row.
            if (m_query.ValueLost()) break;
            if (!kept) {
                m_store.Report(kept.Why());
                return kEngineBadData;
            }
            return kEngineOk;
        }
        case Statement::Step::Done:
            return kEngineNotFound;
        case Statement::Step::Error:
            break;
    }
    m_store.Report(ReadFailure(m_rules.table, m_query));
    return kEngineStoreError;
}

}  // namespace quorvel
