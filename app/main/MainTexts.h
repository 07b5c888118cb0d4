#pragma once
// Terminal texts of the executables (UTF-8, written straight to the terminal). What fills their
// %s from outside (a path, a line of a file, the loader's reason) is passed through TerminalText.

namespace ferrolin::main_texts {

// The usage: the head, the lines of what the system offers (SystemUsage.h), the tail.
inline constexpr const char* kUsageHead =
    "使い方: %s [ウィンドウ,メッセージ,機能ID[,出力パス]]\n"
    "Quorvel で選択中のデータから決算書 XML ファイルを作成します。\n"
    "  FERROLIN_UI=script:FILE  ダイアログを FILE の操作スクリプトで進めます\n";
inline constexpr const char* kUsageLinux =
    "  FERROLIN_UI=wx           デスクトップにダイアログを表示します (DISPLAY があるときの既定)\n"
    "  QUORVEL_STORE=FILE       Quorvel のデータファイル\n"
    "  FERROLIN_DRIVES=FILE     ドライブ対応表 (INI)\n";
inline constexpr const char* kUsageWindows =
    "  QUORVEL_STORE=FILE       Quorvel のデータファイル\n"
    "  FERROLIN_UI を指定しないときはデスクトップにダイアログを表示します\n";
inline constexpr const char* kUsageTail = "終了状態: 0 出力済み, 1 中止, 2 失敗\n";
// The program's name and the product's version (ProductVersion.h).
inline constexpr const char* kVersion = "%s %s\n";
inline constexpr const char* kNoDisplay =
    "%s: 表示先がありません。FERROLIN_UI=script:FILE で操作スクリプトを指定してください。\n";
// A display is set, but the desktop toolkit could not start on it (no server there, refused).
inline constexpr const char* kDesktopFailed =
    "%s: 表示先 %s でデスクトップ表示を開始できません。FERROLIN_UI=script:FILE "
    "で操作スクリプトを指定することもできます。\n";
// The desktop was chosen, but its module cannot be loaded (missing, broken, or a library it needs,
// such as GTK, is not installed). Said before the display is tried, so it does not name one. The
// loader's reason, in the system's own English, follows on a line of its own
// (kDesktopModuleReason), so that no line mixes the two languages.
inline constexpr const char* kDesktopModuleFailed =
    "%s: デスクトップ表示のモジュールを読み込めません。FERROLIN_UI=script:FILE "
    "で操作スクリプトを指定することもできます。\n";
inline constexpr const char* kDesktopModuleReason = "%s: %s\n";
inline constexpr const char* kUnknownBackend =
    "%s: FERROLIN_UI の値が不正です (wx または script:FILE)。\n";
// The desktop was chosen (by FERROLIN_UI=wx, or by default where the system has one), but this
// build has no back end for it.
inline constexpr const char* kNoWx =
    "%s: この版ではデスクトップ表示を使えません。FERROLIN_UI=script:FILE "
    "で操作スクリプトを指定すると実行できます。\n";
// The script's path, then why (the script back end's reason, in Japanese).
inline constexpr const char* kScriptUnreadable = "%s: 操作スクリプト %s を読めません (%s)。\n";
// The drive map named by FERROLIN_DRIVES: not a readable file, or an entry that is wrong.
inline constexpr const char* kDriveMapUnreadable =
    "%s: ドライブ対応表 %s を読めません (FERROLIN_DRIVES)。\n";
// The rule the entry breaks (one of the kDriveMapRule texts) comes before the entry itself.
inline constexpr const char* kDriveMapWrongEntry =
    "%s: ドライブ対応表 %s の項目が不正です。%s (FERROLIN_DRIVES): %s\n";
inline constexpr const char* kDriveMapRuleLetter = "[Drives] のキーはドライブ文字 1 字です";
inline constexpr const char* kDriveMapRuleType =
    "ドライブの種類は fixed, removable, remote, cdrom, ramdisk のいずれかです";
inline constexpr const char* kDriveMapRuleShare = "[Shares] のキーは \\\\server\\share の形です";
inline constexpr const char* kDriveMapRuleFolder = "フォルダは / で始まる絶対パスです";
inline constexpr const char* kNotConnected = "%s: Quorvel に接続できませんでした。\n";

}  // namespace ferrolin::main_texts
