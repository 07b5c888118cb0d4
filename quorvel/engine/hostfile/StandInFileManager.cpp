#include "quorvel/engine/hostfile/StandInFileManager.h"

#include "platform/text/Cp932.h"

namespace quorvel {

std::string StandInFileManager::GetAppFolderPath(std::int32_t kind) {
    m_lastStatus = 0;
    if (kind != 0 && kind != 1) return {};
    // The call answers an empty folder (after the fault is reported) when the store cannot be read
    // or the stored folder breaks the contract; GetLastFolderStatus tells that from an unset one.
    auto folder = m_store.TextSetting(kind == 0 ? "app_folder_0" : "app_folder_1", "");
    if (!folder) {
        m_lastStatus = folder.Fault().code;
        return {};
    }
    if (folder->empty()) return {};
    // Callers append a file name directly, so a folder without its backslash would run into it.
    if (!ferrolin::EndsWithChar(*folder, '\\')) folder->push_back('\\');
    return *folder;
}

}  // namespace quorvel
