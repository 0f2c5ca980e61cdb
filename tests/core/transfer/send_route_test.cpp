// The word before the send's confirmation about the output it will play on:
// what counts as plainly wrong, and that the user may send anyway or cancel.

#include "send_fixture.h"

#include "core/message_catalogue.h"
#include "core/route_warning.h"

namespace tw::test {
namespace {

OutputRoute speakers()
{
    return {QStringLiteral("内蔵オーディオ アナログステレオ"), false, 100, QStringLiteral("analog-output-speaker"), false,
            QStringLiteral("pci")};
}

struct RouteCase {
    const char* name;
    std::function<void(OutputRoute&)> change;
    std::vector<RouteProblem> problems;
    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

const RouteCase kRoutes[] = {
    {"Speakers", [](OutputRoute&) {}, {}},
    {"HalfVolume", [](OutputRoute& r) { r.volumePercent = 50; }, {}},
    {"Muted", [](OutputRoute& r) { r.muted = true; }, {RouteProblem::Muted}},
    {"MutedAndLow", [](OutputRoute& r) { r.muted = true; r.volumePercent = 10; }, {RouteProblem::Muted}},
    {"TenPercent", [](OutputRoute& r) { r.volumePercent = 10; }, {RouteProblem::Quiet}},
    {"NothingPlugged", [](OutputRoute& r) { r.portUnavailable = true; }, {RouteProblem::Unplugged}},
    {"Bluetooth", [](OutputRoute& r) { r.bus = QStringLiteral("bluetooth"); r.activePort = QStringLiteral("headset-output"); },
     {RouteProblem::Bluetooth}},
    {"Hdmi", [](OutputRoute& r) { r.activePort = QStringLiteral("hdmi-output-1"); }, {RouteProblem::Display}},
    {"QuietDisplayPort", [](OutputRoute& r) { r.activePort = QStringLiteral("DisplayPort-out"); r.volumePercent = 30; },
     {RouteProblem::Quiet, RouteProblem::Display}},
};

class RouteCheck : public SendFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteCheck, WarnsOnlyWhereTheOutputIsPlainlyWrong)
{
    OutputRoute output = speakers();
    GetParam().change(output);
    EXPECT_EQ(routeProblems(output), GetParam().problems);

    loadRows({53, 297});
    transfer.playResult = true;
    this->route.route = output;
    editor.mnuSent_Click();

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
    disturbRowAndChoice(1);
    OutputRoute muted = speakers();
    muted.muted = true;
    route.route = muted;
    messages.answerNext(MessageAnswer::Cancel);
    const int repaints = controls.repaintCount();

    editor.mnuSent_Click();

    ASSERT_EQ(messages.shown().size(), 1u);
    const Message& warning = messages.shown().front();
    EXPECT_EQ(warning.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(warning.icon, MessageIcon::Warning);
    EXPECT_TRUE(warning.text.contains(QStringLiteral("「内蔵オーディオ アナログステレオ」"))) << warning.text.toStdString();
    EXPECT_TRUE(warning.text.contains(QStringLiteral("ミュート"))) << warning.text.toStdString();
    EXPECT_EQ(transfer.sendingWindowShows, 0);
    EXPECT_TRUE(closingStepsRan(repaints));
}

TEST_F(SendFixture, AServerThatCannotBeAskedAddsNothing)
{
    loadRows({53});
    editor.mnuSent_Click();
    EXPECT_EQ(route.asked, 1);
    EXPECT_EQ(messages.shown(), std::vector<Message>{kConfirm});
}

} // namespace
} // namespace tw::test
