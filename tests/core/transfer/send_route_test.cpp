// The word before the send's confirmation about the output it will play on:
// what counts as plainly wrong, and that the user may send anyway or cancel.

#include "send_fixture.h"

#include "core/message_catalogue.h"
#include "core/route_warning.h"

namespace tw::test {
namespace {

// A route that raises no problem, as the Speakers case shows: an analog speaker port at 100
// percent, unmuted, available, on the pci bus. Each case changes only what it names in a copy of
// it.
OutputRoute speakers()
{
    return {QStringLiteral("内蔵オーディオ アナログステレオ"), false, 100,
            QStringLiteral("analog-output-speaker"),           false, QStringLiteral("pci")};
}

// change is applied to a fresh copy of speakers(); problems is compared as a whole vector, so both
// its contents and its order must match what routeProblems returns.
struct RouteCase {
    const char* name;
    std::function<void(OutputRoute&)> change;
    std::vector<RouteProblem> problems;
    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

// Half volume passes while 10 and 30 percent count as Quiet, so the limit for Quiet lies somewhere
// above 30 and at or below 50.
const RouteCase kRoutes[] = {
    {"Speakers", [](OutputRoute&) {}, {}},
    {"HalfVolume", [](OutputRoute& r) { r.volumePercent = 50; }, {}},
    {"Muted", [](OutputRoute& r) { r.muted = true; }, {RouteProblem::Muted}},
    {"MutedAndLow",
     [](OutputRoute& r) {
         // A muted output that is also at 10 percent gives only Muted, not Muted and Quiet.
         r.muted = true;
         r.volumePercent = 10;
     },
     {RouteProblem::Muted}},
    {"TenPercent", [](OutputRoute& r) { r.volumePercent = 10; }, {RouteProblem::Quiet}},
    {"NothingPlugged", [](OutputRoute& r) { r.portUnavailable = true; }, {RouteProblem::Unplugged}},
    {"Bluetooth",
     [](OutputRoute& r) {
         r.bus = QStringLiteral("bluetooth");
         r.activePort = QStringLiteral("headset-output");
     },
     {RouteProblem::Bluetooth}},
    {"Hdmi", [](OutputRoute& r) { r.activePort = QStringLiteral("hdmi-output-1"); }, {RouteProblem::Display}},
    {"QuietDisplayPort",
     [](OutputRoute& r) {
         // A DisplayPort name counts as a display just as an hdmi one does; the expected order is
         // Quiet before Display.
         r.activePort = QStringLiteral("DisplayPort-out");
         r.volumePercent = 30;
     },
     {RouteProblem::Quiet, RouteProblem::Display}},
};

class RouteCheck : public SendFixture, public ::testing::WithParamInterface<RouteCase> {};

// routeProblems is checked on its own first, then through a real send. Cancel is not queued here,
// yet the sending window still opens once, so a warning alone never stops the send.
TEST_P(RouteCheck, WarnsOnlyWhereTheOutputIsPlainlyWrong)
{
    OutputRoute output = speakers();
    GetParam().change(output);
    EXPECT_EQ(routeProblems(output), GetParam().problems);

    loadRows({53, 297});
    // A play that succeeds keeps any sound-device box out of the messages shown, leaving only the
    // warning and the confirmation.
    transfer.playResult = true;
    this->route.route = output;
    session.run(Command::Send);

    std::vector<Message> shown;
    if (!GetParam().problems.empty())
        shown.push_back(msg::routeWarning(output, GetParam().problems));
    shown.push_back(kConfirm);
    EXPECT_EQ(messages.shown(), shown);
    EXPECT_EQ(transfer.sendingWindowShows, 1);
}

INSTANTIATE_TEST_SUITE_P(, RouteCheck, ::testing::ValuesIn(kRoutes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SendFixture, CancelAtTheRouteWarningSendsNothingAndClosesAsUsual)
{
    loadRows({53, 297});
    // A disturbed row and choice give closingStepsRan something to see put right after the cancel.
    disturbRowAndChoice(1);
    OutputRoute muted = speakers();
    muted.muted = true;
    route.route = muted;
    // The queued Cancel answers the first box shown, the route warning, so the confirmation never
    // appears.
    messages.answerNext(MessageAnswer::Cancel);
    // Captured before the send because closingStepsRan expects exactly one repaint more than this.
    const int repaints = controls.repaintCount();

    session.run(Command::Send);

    ASSERT_EQ(messages.shown().size(), 1u);
    const Message& warning = messages.shown().front();
    EXPECT_EQ(warning.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(warning.icon, MessageIcon::Warning);
    EXPECT_TRUE(warning.text.contains(QStringLiteral("「内蔵オーディオ アナログステレオ」")))
        << warning.text.toStdString();
    EXPECT_TRUE(warning.text.contains(QStringLiteral("ミュート"))) << warning.text.toStdString();
    EXPECT_EQ(transfer.sendingWindowShows, 0);
    EXPECT_TRUE(closingStepsRan(repaints));
}

TEST_F(SendFixture, AServerWithoutAnOutputToTellOfAddsNothing)
{
    loadRows({53});
    session.run(Command::Send);
    // The route fake has no route set here; it is still asked once, and only the confirmation is
    // shown.
    EXPECT_EQ(route.asked, 1);
    EXPECT_EQ(messages.shown(), std::vector<Message>{kConfirm});
}

// A server that could not be asked is told before the confirmation, in the words the
// start-up has for it; the user sends anyway or not, and a signal the server then did not
// play is told in the same words.
TEST_F(SendFixture, AServerThatCannotBeAskedIsToldInTheStartUpsWords)
{
    const struct {
        ServerFault fault;
        QString said;
    } faults[] = {
        {ServerFault::NotAnswering,
         QStringLiteral("サウンドサーバー（PulseAudio または PipeWire）が応答しません。")},
        {ServerFault::Unreachable,
         QStringLiteral("サウンドサーバー（PulseAudio または PipeWire）に接続できません。")},
    };
    loadRows({53, 297});
    for (const auto& f : faults) {
        SCOPED_TRACE(f.said.toStdString());
        route.fault = f.fault;
        // Playing fails with the same fault, so the second send's failure can be checked against
        // the same words.
        transfer.playResult = false;
        transfer.playFault = f.fault;

        messages.answerNext(MessageAnswer::Cancel);
        session.run(Command::Send);
        const std::vector<Message> warned = messages.takeShown();
        ASSERT_EQ(warned.size(), 1u);
        EXPECT_EQ(warned[0].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(warned[0].icon, MessageIcon::Warning);
        // The warning is the sound-device text, a blank line, then the fault's own sentence, as
        // the start-up words it.
        EXPECT_TRUE(warned[0].text.startsWith(QString(msg::kSoundDevice) + QStringLiteral("\n\n") + f.said))
            << warned[0].text.toStdString();
        EXPECT_EQ(transfer.sendingWindowShows, 0) << "cancelled: nothing sent";

        // With no Cancel queued this time, the user sends anyway: the same warning, the
        // confirmation, then the failed play as an Error box with the same text.
        session.run(Command::Send);
        EXPECT_EQ(messages.takeShown(),
                  (std::vector<Message>{
                      warned[0],
                      kConfirm,
                      {QString(msg::kSoundDevice) + QStringLiteral("\n\n") + f.said, MessageIcon::Error}}));
        // Resets the count to 0, so the next fault starts from no sending windows shown.
        EXPECT_EQ(std::exchange(transfer.sendingWindowShows, 0), 1) << "sent anyway";
        EXPECT_TRUE(session.activity.idle());
    }
}

} // namespace
} // namespace tw::test
