// The program's folder as the current directory, and the check that a target program of the
// accepted program level is installed there.

#include <cstdio>
#include <optional>
#include <string>

#include "app/AppTexts.h"
#include "app/LinkApp.h"
#include "app/ProgramFolder.h"
#include "host/HostConnection.h"
#include "platform/io/ProfileReader.h"
#include "platform/paths/NativeRoots.h"
#include "platform/text/Cp932.h"
#include "platform/text/Decimal.h"
#include "platform/text/TerminalText.h"
#include "platform/window/WindowTypes.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {

namespace {

constexpr const char* kDefinitionFile = "VantoroDef.ini";
constexpr std::int32_t kAcceptedLevel = 2;
constexpr std::size_t kLevelBufferSize = 16;
constexpr UINT kTargetMessageType = MB_OK | MB_ICONEXCLAMATION;

}  // namespace

// By the folder's native name: entering it never depends on a code page 932 form of the name.
void CLinkApp::EnterProgramFolder() { EnterFolderOf(m_programNativePath); }

BOOL CLinkApp::CheckTargetInstallation(BOOL showMessage) {
    int code = -1;
    const CurrentFolder folder = GetCurrentFolder();
    if (folder.unnamable) {
        // Any code page 932 name for this folder would be another folder's, so nothing is looked
        // up under one: the folder holds nothing the check can find, and the user learns why.
        std::fprintf(stderr, app_texts::kFolderNotNamable, m_edition.programName,
                     TerminalText(folder.nativeName).c_str());
    } else {
        // A trailing 0x5C that is the second byte of a double-byte character is not a separator.
        std::string path = folder.windowsForm;
        if (!path.empty() && !EndsWithChar(path, '\\')) path += '\\';
        path += kDefinitionFile;

        // A file that cannot be read whole (missing, a folder, a pipe, too large) counts as
        // missing.
        const std::optional<std::string> level =
            ReadProfileString("ProgramLevel", "MZ31", "1", kLevelBufferSize, path);
        if (!level) {
            std::string shown = folder.nativeName;
            if (!shown.empty() && shown.back() != NativeSeparator()) shown += NativeSeparator();
            shown += kDefinitionFile;
            std::fprintf(stderr, app_texts::kDefinitionFileMissing, m_edition.programName,
                         TerminalText(shown).c_str());
        } else if (!level->empty()) {
            // Compared exactly: a level written past 32 bits never wraps round to the accepted one.
            const int order = ExactDecimal::Parse(*level).CompareWith(kAcceptedLevel);
            code = order == 0 ? 0 : (order < 0 ? 1 : 2);
        }
    }
    if (code == 0) return 1;

    if (showMessage) {
        const FixedText& text = code == -1  ? app_texts::kTargetEnvironmentInvalid
                                : code == 1 ? app_texts::kTargetTooOld
                                            : app_texts::kComponentTooOld;
        HostConnection::Inst()->DispMsg(m_hHostWnd, text, progress_texts::kMessageCaption,
                                        kTargetMessageType);
    }
    return 0;
}

}  // namespace ferrolin
