#pragma once
// The fixed texts of the application shell: the target-check messages, the outcome messages and
// the terminal lines before the target check. Their message boxes' caption is the whole run's
// (ui/progress/ProgressTexts.h).
// "ES_APRPACKAGENAME" is replaced by the host connection's message display with the target
// package's name.

#include "platform/text/FixedText.h"

namespace ferrolin::app_texts {

inline constexpr FixedText kTargetEnvironmentInvalid{
    "動作環境が不正です。\nES_APRPACKAGENAMEが正しくインストールされているか確認してください。"};
inline constexpr FixedText kTargetTooOld{
    "ご利用の連動コンポーネントは、インストールされているES_APRPACKAGENAMEでは使用できません。\n"
    "ES_APRPACKAGENAMEの最新版を入手してインストールしてからご利用ください。"};
inline constexpr FixedText kComponentTooOld{
    "ご利用の連動コンポーネントは、インストールされているES_APRPACKAGENAMEでは使用できません。\n"
    "連動コンポーネントの最新版を入手してインストールしてからご利用ください。"};

inline constexpr FixedText kReportWritten{
    "決算書情報の出力が終了しました。\n\nアプリケーションを終了します。"};
inline constexpr FixedText kReportFailed{
    "XMLファイルの出力に失敗しました。\n\nアプリケーションを終了します。"};

// A terminal line (UTF-8, standard error) before the target check counts the current folder as
// one where nothing can be found: its name has no code page 932 form that reads back as itself.
inline constexpr const char* kFolderNotNamable =
    "%s: フォルダ %s の名前はコードページ 932 で表せないため、その中のファイルを使えません。\n";

// A terminal line before the invalid-environment message when the target's definition file
// cannot be read whole (missing, a folder, too large): where the program looked, by the native
// path.
inline constexpr const char* kDefinitionFileMissing =
    "%s: Vantoro の定義ファイル %s がないか、読めません。\n";

}  // namespace ferrolin::app_texts
