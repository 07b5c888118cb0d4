#include "quorvel/engine/store/CheckedRows.h"

#include <string>

#include "quorvel/engine/store/EngineStatus.h"

namespace quorvel {

std::int32_t CheckedRows::Next() {
    switch (m_query.Next()) {
        case Statement::Step::Row:
            if (const std::string problem = m_check.Check(m_query); !problem.empty()) {
                m_store.Report(problem);
                return kEngineBadData;
            }
            return kEngineOk;
        case Statement::Step::Done:
            return kEngineNotFound;
        case Statement::Step::Error:
            break;
    }
    m_store.Report(std::string(m_rules.table).append(" cannot be read: ").append(m_query.Error()));
    return kEngineStoreError;
}

}  // namespace quorvel
