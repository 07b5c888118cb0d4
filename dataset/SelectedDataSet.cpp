/*
 * Reads two things from the host's data manager into the run's own records: the user's selected
 * data set, found by walking the data set table (object kind 5), and that data set's tax settings
 * (object kind 4). Every host status that comes back goes through NoteHostStatus, so a read fault
 * is recorded for the run even where the call only returns false. The table pointer is the
 * caller's cache and is filled in on first use.
 */
#include "dataset/SelectedDataSet.h"

#include <cstdint>
#include <cstring>

#include "dataset/DataSetId.h"
#include "dataset/HostReadFault.h"
#include "host/HostTaxSettings.h"
#include "host/HostUserSession.h"

namespace ferrolin {
namespace {

constexpr std::int32_t kDataSetTableKind = 5;
constexpr std::int32_t kTaxSettingsKind = 4;

}  // namespace

HostDataSetTable* FetchDataSetTable(HostDataManager& data) {
    // The dynamic_cast gives null when the manager hands out no object or one of another type.
    return dynamic_cast<HostDataSetTable*>(data.GetSetObject(kDataSetTableKind, 1));
}

bool ReadSelectedDataSet(HostDataSetTable*& dataSetTable, DataSetInfo& out) {
    // Clearing `out` first means that every early false leaves a zero record.
    std::memset(&out, 0, sizeof out);
    HostDataManager* data = HostDataManager::Inst();
    if (data == nullptr) return false;
    if (dataSetTable == nullptr) {
        dataSetTable = FetchDataSetTable(*data);
    }
    HostUserSession* user = data->GetSysUserObject();
    if (dataSetTable == nullptr || user == nullptr) return false;

    char userId[kUserIdSize] = {};
    std::int32_t selectionGroup = 0;
    std::int32_t selectionNo = 0;
    // A user or selection that could not be read names no data set: the walk would find another.
    if (IsHostReadFault(NoteHostStatus(user->GetCurUserID(userId)))) return false;
    // Forces termination in case the host filled the whole buffer.
    userId[kUserIdSize - 1] = '\0';
    if (IsHostReadFault(
            NoteHostStatus(user->GetSelectedNo(userId, &selectionGroup, &selectionNo)))) {
        return false;
    }

    HostDatCursor cursor = 0;
    dataSetTable->GetDatCursor(&cursor);
    bool found = false;
    if (!IsHostReadFault(NoteHostStatus(dataSetTable->ReadyDat(cursor, 0)))) {
        DataSetInfo work{};
        std::int32_t status = 0;
        // WalkDat gives 0 for each record it reads. The loop stops at the first record whose
        // dataNo is the selection, or at the first nonzero status, which is then noted below.
        while ((status = dataSetTable->WalkDat(&work, cursor)) == 0) {
            if (work.dataNo == selectionNo) {
                out = work;
                found = true;
                break;
            }
        }
        NoteHostStatus(status);
    }
    // Released on every path once the cursor was taken, found or not.
    dataSetTable->ReleaseDatCursor(cursor);
    return found;
}

bool ReadTaxSettings(TaxSettingsInfo& out, const DataSetInfo& dataSet) {
    HostDataManager* data = HostDataManager::Inst();
    if (data == nullptr) return false;
    auto* settings = dynamic_cast<HostTaxSettings*>(data->GetSetObject(kTaxSettingsKind, 1));
    if (settings == nullptr) return false;
    // The set manager and the data set ID are attached before Get, so that Get reads that data
    // set's settings.
    settings->AttachSetMgr(data->GetSetMgr());
    settings->SetCurDataID(DataSetIdOf(dataSet).c_str());

    TaxSettingsInfo work{};
    // Any nonzero status refuses the read, but only the two fault codes are noted.
    if (NoteHostStatus(settings->Get(&work)) != 0) return false;
    out = work;
    return true;
}

}  // namespace ferrolin
