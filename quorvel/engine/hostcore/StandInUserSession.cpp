/*
 * Answers the host's user calls from the store: the current user ID comes from the host_setting
 * current_user, and a user's two selected numbers come from user_selection, with each row checked
 * against that table's rules.
 */
#include "quorvel/engine/hostcore/StandInUserSession.h"

#include <cstring>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/CheckedRows.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/EngineStatus.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

std::int32_t StandInUserSession::GetCurUserID(char* userId) {
    if (userId == nullptr) return kEngineBadArgument;
    const auto user = m_store.TextSetting("current_user", "USER01");
    if (!user) return user.Fault().code;
    // The cut leaves at most kUserIdSize - 1 bytes, so the NUL written after the copy always fits
    // in the caller's buffer.
    const std::string cut = ferrolin::CutToWholeChars(*user, ferrolin::kUserIdSize - 1);
    std::memcpy(userId, cut.data(), cut.size());
    userId[cut.size()] = '\0';
    return kEngineOk;
}

std::int32_t StandInUserSession::GetSelectedNo(const char* userId, std::int32_t* no1,
                                               std::int32_t* no2) {
    if (userId == nullptr || no1 == nullptr || no2 == nullptr) return kEngineBadArgument;
    Statement query(m_store.Db(),
                    "SELECT user_id, selected_no1, selected_no2 FROM user_selection "
                    "WHERE user_id IN (?1, ?2) ORDER BY user_id");
    query.BindKey(1, 2, userId);
    CheckedRows rows(m_store, kUserSelectionRules, query);
    std::int32_t found = kEngineNotFound;
    std::int32_t first = 0;
    std::int32_t second = 0;
    // The loop steps through every matching row, not just the first, so a broken row anywhere
    // fails the call with that row's status; only the first row's numbers are kept.
    for (std::int32_t status; (status = rows.Next()) != kEngineNotFound;) {
        if (status != kEngineOk) return status;
        if (found == kEngineNotFound) {
            first = static_cast<std::int32_t>(rows.Row().Int(1));
            second = static_cast<std::int32_t>(rows.Row().Int(2));
            found = kEngineOk;
        }
    }
    // The outputs are set only once every row of the user has passed.
    if (found == kEngineOk) {
        *no1 = first;
        *no2 = second;
    }
    // kEngineNotFound when the user has no row; both outputs are then left as the caller passed
    // them.
    return found;
}

}  // namespace quorvel
