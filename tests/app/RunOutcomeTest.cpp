// The runs that end before the conditions dialog: what the host is told and the exit status.

#include <gtest/gtest.h>

#include "app/AppTexts.h"
#include "tests/app/AppFixture.h"
#include "tests/support/Bytes.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin::test {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to AppTest. Each test builds one app with MakeApp from a command line whose fields,
// separated by commas, are the host window, the message, the function ID and the output path, then
// reads the host fake and the transport log.
class RunOutcomeTest : public AppTest {};

// A nonzero Initiate answer (5 here) ends the run before the command line is read. So no window is
// disabled and m_launchedByHost stays 0, yet LogOut, Terminate and Release still follow Initiate
// in the recorded calls.
TEST_F(RunOutcomeTest, FailedInitiateEndsSilentlyYetClosesTheConnection) {
    host.connection.initiateResult = 5;
    CLinkApp& app = MakeApp("100,1024,5,");

    EXPECT_EQ(app.Run(), 2);  // could not connect: a failed run for scripts
    // Run returns 2 while m_resultCode stays 0: on this path the exit status and the stored result
    // code differ.
    EXPECT_EQ(app.m_resultCode, 0);
    EXPECT_FALSE(app.IsConnected());
    EXPECT_EQ(host.connection.m_caption, progress_texts::kMessageCaption.Cp932());
    EXPECT_EQ(host.connection.calls, (Strings{"SetAppType(0)", "SetUseDataType(1)", "Initiate",
                                              "LogOut", "Terminate", "Release"}));
    // The command line was never read: nothing disabled, nothing posted.
    EXPECT_TRUE(transport.Lines().empty());
    EXPECT_EQ(app.m_launchedByHost, 0);
}

// ExpSysLink's answer stops the run before the dialog. Answer 1 maps to result code 1, while 3 and
// -1 both map to 2. That code is returned, stored and posted as the message's last field.
TEST_F(RunOutcomeTest, ExpSysLinkStopsTheRunWithItsResultCode) {
    struct Case {
        std::int32_t answer;
        int resultCode;
    };
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.answer);
        // Each case reinstalls the target and clears the call and transport logs, so one case's
        // records cannot satisfy the next case's expectations.
        InstallTarget();
        host.connection.expSysLinkResult = c.answer;
        host.connection.calls.clear();
        transport.Clear();
        CLinkApp& app = MakeApp("100,1024,5,");

        EXPECT_EQ(app.Run(), c.resultCode);
        EXPECT_EQ(app.m_resultCode, c.resultCode);
        // No message box: stopping on ExpSysLink's answer is silent, unlike the failed target
        // check below.
        EXPECT_TRUE(host.connection.messages.empty());
        EXPECT_EQ(host.connection.m_hOwnerWnd, 100);
        EXPECT_EQ(host.connection.calls, (Strings{"SetAppType(0)", "SetUseDataType(1)", "Initiate",
                                                  "ExpSysLink", "LogOut", "Terminate", "Release"}));
        const std::string post = "PostMessage 100 1024 5 " + std::to_string(c.resultCode);
        // The host window is enabled again both before and after the post, so the post sits
        // between two EnableWindow 100 1 lines.
        EXPECT_EQ(transport.Lines(), (Strings{"EnableWindow 100 0", "SetForegroundWindow 100",
                                              "EnableWindow 100 1", post, "EnableWindow 100 1"}));
    }
}

TEST_F(RunOutcomeTest, FailedTargetCheckAfterACompleteCommandLineReenablesAndPostsTwo) {
    // No definition file beside the program. A negative function ID is posted sign-extended to
    // the 32 bits of the host's message parameter.
    CLinkApp& app = MakeApp("100,1024,40000,C:\\out\\a.xml");

    EXPECT_EQ(app.Run(), 2);
    ASSERT_EQ(host.connection.messages.size(), 1u);
    EXPECT_EQ(host.connection.messages[0].text, app_texts::kTargetEnvironmentInvalid.Cp932());
    EXPECT_EQ(host.connection.messages[0].owner, 100);
    // The expected parameter 4294941760 is 2^32 - 25536. Here -25536 is 40000 - 65536, that is,
    // 40000 taken as a signed 16-bit ID, sign-extended to 32 bits and printed unsigned.
    EXPECT_EQ(transport.Lines(),
              (Strings{"EnableWindow 100 0", "SetForegroundWindow 100", "EnableWindow 100 1",
                       "PostMessage 100 1024 4294941760 2", "EnableWindow 100 1"}));
}

// Without the fourth field the command line counts as incomplete. The app keeps no host window, so
// nothing is disabled or posted, yet the target message still names window 100 as its owner.
TEST_F(RunOutcomeTest, IncompleteCommandLineNotifiesNobodyButOwnsTheTargetMessage) {
    CLinkApp& app = MakeApp("100,1024,5");

    EXPECT_EQ(app.Run(), 2);
    EXPECT_EQ(app.m_launchedByHost, 0);
    EXPECT_EQ(app.m_pHostWnd, nullptr);
    EXPECT_EQ(host.connection.m_hOwnerWnd, 0);
    ASSERT_EQ(host.connection.messages.size(), 1u);
    EXPECT_EQ(host.connection.messages[0].owner, 100);
    EXPECT_TRUE(transport.Lines().empty());
}

TEST_F(RunOutcomeTest, WithoutACommandLineNothingIsDisabledOrPosted) {
    InstallTarget();
    host.connection.expSysLinkResult = 1;
    CLinkApp& app = MakeApp("");

    EXPECT_EQ(app.Run(), 1);
    // An empty command line falls back to function ID 3. ExpSysLink's answer 1 still gives exit
    // status 1, as in the host-launched case.
    EXPECT_EQ(app.m_functionId, 3);
    EXPECT_TRUE(transport.Lines().empty());
}

TEST_F(RunOutcomeTest, EachEditionAnnouncesItsCodeAndNamesItsFiles) {
    struct Case {
        const Edition& edition;
        const char* program;
        std::int32_t code;
        const char* settingsFile;
        const char* productNameHex;  // code page 932
    };
    const Case cases[] = {
        {BasicEdition(), "FerrolinBasic", 0, "FerrolinBasic.env",
         "51 75 6F 72 76 65 6C 82 51 82 4F"},
        {LumenEdition(), "FerrolinLumen", 3, "FerrolinLumen.env",
         "51 75 6F 72 76 65 6C 82 51 82 4F 20 4C 75 6D 65 6E"},
        {TesselEdition(), "FerrolinTessel", 4, "FerrolinTessel.env",
         "51 75 6F 72 76 65 6C 82 51 82 4F 20 54 65 73 73 65 6C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_STREQ(c.edition.programName, c.program);
        EXPECT_EQ(c.edition.settingsFileName.Cp932(), c.settingsFile);
        EXPECT_EQ(Hex(c.edition.hostProductName.Cp932()), c.productNameHex);

        // Initiate answering 1 ends each run early. Only the first recorded call is checked, and
        // clearing the calls before each run keeps SetAppType with this edition's code in first
        // place.
        host.connection.initiateResult = 1;
        host.connection.calls.clear();
        MakeApp("", c.edition).Run();
        ASSERT_FALSE(host.connection.calls.empty());
        EXPECT_EQ(host.connection.calls[0], "SetAppType(" + std::to_string(c.code) + ")");
    }
}

}  // namespace
}  // namespace ferrolin::test
