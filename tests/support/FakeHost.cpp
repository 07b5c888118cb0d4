#include "tests/support/FakeHost.h"

#include <algorithm>
#include <cstring>

#include "host/HostTaskMemory.h"

namespace ferrolin {
namespace {

// Zero-fills the whole field, then copies at most size minus one bytes, so the result always ends
// in a NUL. For example, a 12-byte text in a 9-byte field keeps its first 8 bytes. size must be at
// least one.
void CopyText(char* dest, std::size_t size, const std::string& text) {
    std::memset(dest, 0, size);
    std::memcpy(dest, text.data(), std::min(text.size(), size - 1));
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 falls back to 31 days instead of reading outside the table. February
    // of a leap year gives 29.
    if (month < 1 || month > 12) return 31;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Distinct addresses that stand for the engine's opaque handles.
char g_setMgrTag;
char g_optLinkTag;

}  // namespace

DataSetInfo MakeDataSetInfo(const std::string& dataId, std::int32_t dataNo,
                            std::int32_t periodStart, std::int32_t periodEnd) {
    // Starts from a zero-filled record so that every field not set below is zero. companyLawFlag
    // is 1 in every record built here.
    DataSetInfo info{};
    CopyText(info.dataId, sizeof info.dataId, dataId);
    info.dataNo = dataNo;
    info.periodStart = periodStart;
    info.periodEnd = periodEnd;
    info.companyLawFlag = 1;
    return info;
}

AccountSumRecord MakeAccountRecord(std::int32_t accountCode, std::uint32_t natureCode,
                                   std::uint8_t balanceSide, const std::string& formalName,
                                   const std::string& secondName) {
    // Zero-filled first. Both names are cut to fit their fixed fields and always end in a NUL.
    AccountSumRecord record{};
    record.accountCode = accountCode;
    record.natureCode = natureCode;
    record.balanceSide = balanceSide;
    CopyText(record.formalName, sizeof record.formalName, formalName);
    CopyText(record.secondName, sizeof record.secondName, secondName);
    return record;
}

// ---- FakeHostConnection ------------------------------------------------------------------------

void FakeHostConnection::SetAppType(std::int32_t editionCode) {
    // Every connection call appends its name, with arguments where there are any, to calls, so a
    // test can check the order in which the code under test drives the host.
    calls.push_back("SetAppType(" + std::to_string(editionCode) + ")");
}
void FakeHostConnection::SetUseDataType(std::int32_t dataType) {
    calls.push_back("SetUseDataType(" + std::to_string(dataType) + ")");
}
std::int32_t FakeHostConnection::Initiate() {
    calls.push_back("Initiate");
    // Returns whatever the test put in initiateResult; the other result-returning calls work the
    // same way.
    return initiateResult;
}
std::int32_t FakeHostConnection::ExpSysLink() {
    calls.push_back("ExpSysLink");
    return expSysLinkResult;
}
std::int32_t FakeHostConnection::DispMsg(HWND owner, const std::string& text,
                                         const std::string& caption, UINT type) {
    calls.push_back("DispMsg");
    // Keeps the owner, text, caption and type of each message so a test can check what the user
    // would have seen.
    messages.push_back({owner, text, caption, type});
    return dispMsgResult;
}
void FakeHostConnection::LogOut() { calls.push_back("LogOut"); }
void FakeHostConnection::Terminate() { calls.push_back("Terminate"); }
void FakeHostConnection::Release() { calls.push_back("Release"); }

// ---- FakeHostFileManager -----------------------------------------------------------------------

std::string FakeHostFileManager::GetAppFolderPath(std::int32_t kind) {
    // The status comes from results for this kind, and is 0 when the kind has no entry. Any
    // nonzero status gives an empty path and stays in lastStatus. With status 0, a kind missing
    // from folders also gives an empty path. For example, results {3: 5} makes kind 3 fail with
    // lastStatus 5.
    const auto result = results.find(kind);
    lastStatus = result == results.end() ? 0 : result->second;
    if (lastStatus != 0) return {};
    auto it = folders.find(kind);
    return it == folders.end() ? std::string() : it->second;
}

// ---- FakeHostUserSession -----------------------------------------------------------------------

std::int32_t FakeHostUserSession::GetCurUserID(char* id) {
    // A nonzero curUserResult is returned without touching id. Otherwise userId is copied, cut to
    // kUserIdSize minus one bytes.
    if (curUserResult != 0) return curUserResult;
    CopyText(id, kUserIdSize, userId);
    return 0;
}

std::int32_t FakeHostUserSession::GetSelectedNo(const char* id, std::int32_t* no1,
                                                std::int32_t* no2) {
    // The asked id is recorded before the result check, so failed calls are recorded too; a null
    // id is stored as an empty string. The two numbers are written only through non-null pointers.
    userIdsAsked.emplace_back(id != nullptr ? id : "");
    if (selectedNoResult != 0) return selectedNoResult;
    if (no1 != nullptr) *no1 = selectedNo1;
    if (no2 != nullptr) *no2 = selectedNo2;
    return 0;
}

// ---- FakeHostDataSetTable ----------------------------------------------------------------------

std::int32_t FakeHostDataSetTable::GetDatCursor(HostDatCursor* cursor) {
    // Cursors are numbered upward from m_nextCursor and each starts at the first record. Comparing
    // cursorsOpened with cursorsReleased shows whether every cursor was released.
    ++cursorsOpened;
    *cursor = m_nextCursor++;
    m_positions[*cursor] = 0;
    return 0;
}

std::int32_t FakeHostDataSetTable::ReadyDat(HostDatCursor cursor, std::int32_t mode) {
    // The mode is recorded even for an unknown cursor, which returns 1. A known cursor is rewound
    // to the first record and returns readyResult.
    readyModes.push_back(mode);
    auto it = m_positions.find(cursor);
    if (it == m_positions.end()) return 1;
    it->second = 0;
    return readyResult;
}

std::int32_t FakeHostDataSetTable::WalkDat(DataSetInfo* info, HostDatCursor cursor) {
    auto it = m_positions.find(cursor);
    if (it == m_positions.end()) return 1;
    // Past the last record every call returns walkEndResult and leaves info untouched. An unknown
    // cursor gives 1.
    if (it->second >= records.size()) return walkEndResult;
    *info = records[it->second++];
    return 0;
}

std::int32_t FakeHostDataSetTable::ReleaseDatCursor(HostDatCursor cursor) {
    // Counted even when the cursor is unknown or already released; that case returns 1.
    ++cursorsReleased;
    return m_positions.erase(cursor) == 1 ? 0 : 1;
}

const DataSetInfo* FakeHostDataSetTable::GetSelectedInfo() {
    // selectedReads only counts while selectedResult is nonzero, because of the short-circuit.
    // With selectedReadsBeforeFault 2, reads 1 and 2 succeed, and read 3 and every later read
    // return null with lastSelectedStatus set to selectedResult.
    const bool fails = selectedResult != 0 && ++selectedReads > selectedReadsBeforeFault;
    lastSelectedStatus = fails ? selectedResult : 0;
    if (fails) return nullptr;
    // With no selected info set, the result is null while the status stays 0.
    return selected ? &*selected : nullptr;
}

// ---- FakeHostTaxSettings -----------------------------------------------------------------------

std::int32_t FakeHostTaxSettings::AttachSetMgr(HostSetMgr* setMgr) {
    // Only records the handle so the test can compare it with FakeHost's setMgr; it always
    // succeeds.
    attachedSetMgr = setMgr;
    return 0;
}
std::int32_t FakeHostTaxSettings::SetCurDataID(const char* dataId) {
    dataIdSet = dataId != nullptr ? dataId : "";
    return 0;
}
std::int32_t FakeHostTaxSettings::Get(TaxSettingsInfo* out) {
    if (getResult != 0) return getResult;
    *out = info;
    return 0;
}

// ---- FakeHostDataManager -----------------------------------------------------------------------

HostSetObject* FakeHostDataManager::GetSetObject(std::int32_t kind, std::int32_t sub) {
    setObjectRequests.emplace_back(kind, sub);
    // Only two requests are answered: kind 5 sub 1 gives the data-set table, and kind 4 sub 1
    // gives the tax settings. Every other pair gives null, and every request is recorded first.
    if (kind == 5 && sub == 1) return dataSetTable;
    if (kind == 4 && sub == 1) return taxSettings;
    return nullptr;
}

// ---- FakeHostAccountSumCursor ------------------------------------------------------------------

std::uint32_t FakeCursorScript::RecordCount() const {
    // When a generator is set, generatedCount decides the number of records and records is
    // ignored.
    return generate ? generatedCount : static_cast<std::uint32_t>(records.size());
}

FakeHostAccountSumCursor::FakeHostAccountSumCursor(FakeCursorScript& script) : m_script(script) {
    // The script's created and destroyed counters let a test check that every cursor the factory
    // made was also destroyed.
    ++m_script.created;
}
FakeHostAccountSumCursor::~FakeHostAccountSumCursor() { ++m_script.destroyed; }

std::int32_t FakeHostAccountSumCursor::AttachSetMgr(HostSetMgr* setMgr) {
    m_script.calls.emplace_back("AttachSetMgr");
    m_script.attachedSetMgr = setMgr;
    return 0;
}
std::int32_t FakeHostAccountSumCursor::SetCurDataID(const char* dataId) {
    m_script.calls.emplace_back("SetCurDataID");
    m_script.dataIdSet = dataId != nullptr ? dataId : "";
    return 0;
}
std::int32_t FakeHostAccountSumCursor::AttachOptLink(HostOptLink* optLink) {
    m_script.calls.emplace_back("AttachOptLink");
    m_script.attachedOptLink = optLink;
    return 0;
}
std::int32_t FakeHostAccountSumCursor::MoveReady(std::int32_t mode, std::int32_t a, std::int32_t b,
                                                 const SumQuery* query, const void* department,
                                                 std::int32_t c) {
    // Only whether department is null goes into the call string; the query itself is copied below
    // when given.
    m_script.calls.push_back("MoveReady(" + std::to_string(mode) + "," + std::to_string(a) + "," +
                             std::to_string(b) + "," + (department ? "dept" : "null") + "," +
                             std::to_string(c) + ")");
    if (query != nullptr) m_script.query = *query;
    // MoveReady rewinds, so a second walk starts again from record 0.
    m_position = 0;
    return m_script.moveReadyResult;
}
std::int32_t FakeHostAccountSumCursor::GetSumCount(std::uint32_t* count) {
    m_script.calls.emplace_back("GetSumCount");
    if (m_script.getSumCountResult != 0) return m_script.getSumCountResult;
    *count = m_script.count.value_or(m_script.RecordCount());
    return 0;
}
std::int32_t FakeHostAccountSumCursor::SetMovePos(std::int32_t position) {
    m_script.calls.push_back("SetMovePos(" + std::to_string(position) + ")");
    if (m_script.setMovePosResult != 0) return m_script.setMovePosResult;
    // The position is converted to unsigned, so -1 becomes 4294967295 and the next MoveNext
    // returns kHostEndOfData at once.
    m_position = static_cast<std::uint32_t>(position);
    return 0;
}
std::int32_t FakeHostAccountSumCursor::MoveNext(AccountSumRecord* record) {
    // moveNextCalls counts every call from 0, so moveNextFailAt 0 fails the very first call.
    const std::uint32_t call = m_script.moveNextCalls++;
    static const AccountSumRecord kZero{};
    // moveNextGotZeroedRecord turns false as soon as any call is given a buffer that is not all
    // zero, and nothing here sets it back.
    if (std::memcmp(record, &kZero, sizeof kZero) != 0) m_script.moveNextGotZeroedRecord = false;
    // The failure check comes before the end check, so a failure can be scripted even after the
    // last record.
    if (m_script.moveNextFailAt && *m_script.moveNextFailAt == call) {
        return -1;
    }
    if (m_position >= m_script.RecordCount()) return kHostEndOfData;
    *record = m_script.generate ? m_script.generate(m_position) : m_script.records[m_position];
    ++m_position;
    return 0;
}
std::int32_t FakeHostAccountSumCursor::MoveFinish() {
    m_script.calls.emplace_back("MoveFinish");
    return 0;
}

// ---- FakeHostStatementStore --------------------------------------------------------------------

FakeHostStatementStore::FakeHostStatementStore(FakeStoreScript& script) : m_script(script) {
    ++m_script.created;
}
FakeHostStatementStore::~FakeHostStatementStore() { ++m_script.destroyed; }

std::int32_t FakeHostStatementStore::AttachSetMgr(HostSetMgr* setMgr) {
    m_script.calls.emplace_back("AttachSetMgr");
    m_script.attachedSetMgr = setMgr;
    return 0;
}
std::int32_t FakeHostStatementStore::SetCurDataID(const char* dataId) {
    m_script.calls.emplace_back("SetCurDataID");
    m_script.dataIdSet = dataId != nullptr ? dataId : "";
    return 0;
}
std::int32_t FakeHostStatementStore::AttachOptLink(HostOptLink* optLink) {
    m_script.calls.emplace_back("AttachOptLink");
    m_script.attachedOptLink = optLink;
    return 0;
}
std::int32_t FakeHostStatementStore::GetDataType02(std::int32_t kind, char** text,
                                                   std::int32_t* length) {
    // An unknown kind returns 1 and writes nothing.
    m_script.calls.push_back("Get(" + std::to_string(kind) + ")");
    auto it = m_script.kinds.find(kind);
    if (it == m_script.kinds.end()) return 1;
    const FakeStatementKind& entry = it->second;
    // Text is handed out when the result is 0, or on a failing result when textOnFailure is set. A
    // test can therefore check that text is freed even on the error path.
    const bool handOut = entry.text && (entry.result == 0 || entry.textOnFailure);
    if (handOut && text != nullptr) {
        // The copy includes the NUL and lives in a CoTaskMemAlloc block, so the caller must
        // release it with CoTaskMemFree. textsHandedOut counts the blocks, and length excludes the
        // NUL.
        auto* block = static_cast<char*>(CoTaskMemAlloc(entry.text->size() + 1));
        std::memcpy(block, entry.text->c_str(), entry.text->size() + 1);
        *text = block;
        ++m_script.textsHandedOut;
        if (length != nullptr) *length = static_cast<std::int32_t>(entry.text->size());
    }
    return entry.result;
}

// ---- FakeHostFiscalCalendar --------------------------------------------------------------------

FakeHostFiscalCalendar::FakeHostFiscalCalendar(FakeCalendarScript& script) : m_script(script) {
    ++m_script.created;
}
FakeHostFiscalCalendar::~FakeHostFiscalCalendar() { ++m_script.destroyed; }

std::int32_t FakeHostFiscalCalendar::SetPeriod(std::int32_t periodStart, std::int32_t periodEnd) {
    m_script.calls.push_back("SetPeriod(" + std::to_string(periodStart) + "," +
                             std::to_string(periodEnd) + ")");
    return 0;
}

std::int32_t FakeHostFiscalCalendar::GetClosingDayByEndDate(std::int32_t periodEnd,
                                                            std::int32_t mode,
                                                            std::int16_t* closingDay) {
    m_script.calls.push_back("GetClosingDayByEndDate(" + std::to_string(periodEnd) + "," +
                             std::to_string(mode) + ")");
    // periodEnd is read as YYYYMMDD. 20240229 gives year 2024, month 2, day 29; since that is the
    // month's last day, closingDay is 0. 20240225 gives 25.
    const int year = periodEnd / 10000;
    const int month = periodEnd / 100 % 100;
    const int day = periodEnd % 100;
    *closingDay = static_cast<std::int16_t>(day >= DaysInMonth(year, month) ? 0 : day);
    return 0;
}

std::int32_t FakeHostFiscalCalendar::SetClosingDay(std::int16_t closingDay) {
    m_script.calls.push_back("SetClosingDay(" + std::to_string(closingDay) + ")");
    m_closingDay = closingDay;
    return 0;
}

std::int32_t FakeHostFiscalCalendar::GetAMonthByDate(std::int32_t date, std::int16_t* month,
                                                     std::int32_t mode) {
    m_script.calls.push_back("GetAMonthByDate(" + std::to_string(date) + "," +
                             std::to_string(mode) + ")");
    // A nonzero monthResult returns before month is written.
    if (m_script.monthResult != 0) return m_script.monthResult;
    int calendarMonth = date / 100 % 100;
    const int day = date % 100;
    // Dates after the closing day count in the next month, and December wraps to 1: with closing
    // day 20, 20241225 gives 12 % 12 + 1 = 1. A closing day of 0 never shifts the month.
    if (m_closingDay != 0 && day > m_closingDay) calendarMonth = calendarMonth % 12 + 1;
    *month = static_cast<std::int16_t>(calendarMonth);
    return 0;
}

// ---- FakeHost ----------------------------------------------------------------------------------

FakeHost::FakeHost()
    : setMgr(reinterpret_cast<HostSetMgr*>(&g_setMgrTag)),
      optLink(reinterpret_cast<HostOptLink*>(&g_optLinkTag)) {
    // The data and link fakes hand out the same tag handles that tests compare with attachedSetMgr
    // and attachedOptLink. A selected data set, DATA0001 number 1, exists by default.
    data.setMgr = setMgr;
    data.dataSetTable = &dataSets;
    data.taxSettings = &taxSettings;
    data.userSession = &user;
    link.optLink = optLink;
    dataSets.selected = MakeDataSetInfo("DATA0001", 1);

    // Each SetInst replaces whatever was installed, which is why two FakeHosts must not overlap.
    HostConnection::SetInst(&connection);
    HostFileManager::SetInst(&files);
    HostDataManager::SetInst(&data);
    HostLinkManager::SetInst(&link);
    // The factories capture this and hand each new fake a reference to its script, so FakeHost
    // must outlive every call to them. Setting createFails makes a factory return null.
    HostAccountSumCursor::SetFactory([this]() -> std::unique_ptr<HostAccountSumCursor> {
        if (cursor.createFails) return nullptr;
        return std::make_unique<FakeHostAccountSumCursor>(cursor);
    });
    HostStatementStore::SetFactory([this]() -> std::unique_ptr<HostStatementStore> {
        if (store.createFails) return nullptr;
        return std::make_unique<FakeHostStatementStore>(store);
    });
    HostFiscalCalendar::SetFactory([this]() -> std::unique_ptr<HostFiscalCalendar> {
        if (calendar.createFails) return nullptr;
        return std::make_unique<FakeHostFiscalCalendar>(calendar);
    });
}

// Clears every singleton and factory so that nothing afterwards can reach the destroyed fakes
// through them.
FakeHost::~FakeHost() {
    HostConnection::SetInst(nullptr);
    HostFileManager::SetInst(nullptr);
    HostDataManager::SetInst(nullptr);
    HostLinkManager::SetInst(nullptr);
    HostAccountSumCursor::SetFactory(nullptr);
    HostStatementStore::SetFactory(nullptr);
    HostFiscalCalendar::SetFactory(nullptr);
}

}  // namespace ferrolin
