#pragma once
// The fixed texts of the progress dialog, and the two that every dialog and message box of a run
// shares.

#include "platform/text/FixedText.h"

namespace ferrolin::progress_texts {

// The caption of every message box of a run: the conditions dialog's, the outcome's and the
// report writer's warnings. It lives here, the one user-interface home the report writer may
// reach: the writer's warning is owned by this dialog's window.
inline constexpr FixedText kMessageCaption{"決算書"};
// The face of every dialog template of a run (this one and the conditions dialog).
inline constexpr FixedText kDialogFont{"ＭＳ Ｐゴシック"};

inline constexpr FixedText kCaption{"集計中"};
inline constexpr FixedText kCaptionFormat{"集計中 %d％"};  // %d: per cent of the run done
inline constexpr FixedText kOverallBarText{"Progress1"};
inline constexpr FixedText kPulseBarText{"Progress2"};

}  // namespace ferrolin::progress_texts
