/*
 * Checks the help menu's commands against fakes. The version entry only counts about-box shows.
 * The volume command tries, in a fixed order, the mixer programs that the fake reports as
 * installed until one starts. Each case compares the recorded launch attempts and messages, and
 * checks that the document stays saved.
 */
#include "support/editor_fixture.h"

#include "core/volume_controls.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::test {

// Lets gtest print a launch as one list, program first and then its arguments, when a comparison
// fails.
void PrintTo(const FakeHelp::Started& started, std::ostream* os)
{
    ::PrintTo(QStringList{started.program} + started.arguments, os);
}

namespace {

const Message kCannotStart{QStringLiteral("起動できません"), MessageIcon::None, MessageButtons::Ok};

using HelpMenuTest = EditorFixture;

TEST_F(HelpMenuTest, TheVersionEntryShowsTheAboutBoxEachTimeAndChangesNothing)
{
    session.run(Command::About);
    session.run(Command::About);
    EXPECT_EQ(help.aboutShows, 2);
    EXPECT_EQ(messages.shown(), std::vector<Message>{});
    EXPECT_TRUE(session.document.Saved);
}

struct VolumeCase {
    const char* name;
    // Programs the fake help reports as installed.
    QSet<QString> existing;
    // Installed programs whose start fails.
    QSet<QString> refusing;
    // Every launch attempt in order, failed ones included.
    std::vector<FakeHelp::Started> started;
    // The messages the command is expected to show.
    std::vector<Message> told;
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

const FakeHelp::Started kPavucontrol{QStringLiteral("pavucontrol"), {}};
const FakeHelp::Started kPwvucontrol{QStringLiteral("pwvucontrol"), {}};
const FakeHelp::Started kPavucontrolQt{QStringLiteral("pavucontrol-qt"), {}};
const FakeHelp::Started kGnomeSound{QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}};
const FakeHelp::Started kPlasma6Audio{QStringLiteral("kcmshell6"), {QStringLiteral("kcm_pulseaudio")}};
const FakeHelp::Started kPlasma5Audio{QStringLiteral("kcmshell5"), {QStringLiteral("kcm_pulseaudio")}};
const FakeHelp::Started kKmix{QStringLiteral("kmix"), {}};
const FakeHelp::Started kMateMixer{QStringLiteral("mate-volume-control"), {}};
const FakeHelp::Started kCinnamonSound{QStringLiteral("cinnamon-settings"), {QStringLiteral("sound")}};
const FakeHelp::Started kBudgieSound{QStringLiteral("budgie-control-center"), {QStringLiteral("sound")}};
// The order the command tries them in, as the case where none starts shows.
const std::vector<FakeHelp::Started> kEveryMixerInOrder{
    kPavucontrol,  kPwvucontrol, kPavucontrolQt, kGnomeSound,    kPlasma6Audio,
    kPlasma5Audio, kKmix,        kMateMixer,     kCinnamonSound, kBudgieSound};
// Program names only, built once by a lambda that is called at once.
const QSet<QString> kEveryMixer = [] {
    QSet<QString> programs;
    for (const FakeHelp::Started& mixer : kEveryMixerInOrder)
        programs << mixer.program;
    return programs;
}();
//! Where no mixer is installed, the packages that bring one, each once.
const Message kInstallAMixer{QStringLiteral("起動できません\n\n音量を調節するプログラムが見つかりません。\n"
                                            "次のどれかのパッケージをインストールしてください。\n"
                                            "pavucontrol、pwvucontrol、pavucontrol-qt、gnome-control-center、"
                                            "plasma-pa、kmix、mate-media、cinnamon、budgie-control-center"),
                             MessageIcon::None, MessageButtons::Ok};

// With every mixer installed only pavucontrol, the first, is started. With both
// gnome-control-center and mate-volume-control present, gnome comes earlier and wins. When
// pwvucontrol refuses, kmix, the next installed one, starts and no message shows.
const VolumeCase kVolumeCases[] = {
    {"NoMixerInstalled", {}, {}, {}, {kInstallAMixer}},
    {"EveryMixerInstalledTheFirstWins", kEveryMixer, {}, {kPavucontrol}, {}},
    {"OnlyPlasma5", {QStringLiteral("kcmshell5"), QStringLiteral("kmix")}, {}, {kPlasma5Audio}, {}},
    {"GnomeOpensItsSoundPanel",
     {QStringLiteral("gnome-control-center"), QStringLiteral("mate-volume-control")},
     {},
     {kGnomeSound},
     {}},
    {"OnlyCinnamon", {QStringLiteral("cinnamon-settings")}, {}, {kCinnamonSound}, {}},
    {"AMixerThatFailsGivesWayToTheNext",
     {QStringLiteral("pwvucontrol"), QStringLiteral("kmix")},
     {QStringLiteral("pwvucontrol")},
     {kPwvucontrol, kKmix},
     {}},
    // Installed but broken: installing another would not be the help needed.
    {"NoneStartsEachTriedOnceInOrder", kEveryMixer, kEveryMixer, kEveryMixerInOrder, {kCannotStart}},
};

class VolumeControlTest : public EditorFixture, public ::testing::WithParamInterface<VolumeCase> {};

// Saved stays true in every case: starting a mixer never marks the document changed.
TEST_P(VolumeControlTest, StartsTheFirstMixerThatStartsOrSaysItCannot)
{
    help.existing = GetParam().existing;
    help.refusing = GetParam().refusing;
    session.run(Command::VolumeControl);
    EXPECT_EQ(help.started, GetParam().started);
    EXPECT_EQ(messages.shown(), GetParam().told);
    EXPECT_TRUE(session.document.Saved);
}

// caseName gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Mixers, VolumeControlTest, ::testing::ValuesIn(kVolumeCases), caseName);

TEST_F(HelpMenuTest, ASystemWithoutAKnownVolumeControlSaysItCannotStartOne)
{
    // With no candidate programs nothing is tried, even though every mixer exists. The plain
    // cannot-start message shows, not the list of packages to install.
    help.volumePrograms = {};
    help.existing = kEveryMixer;
    session.run(Command::VolumeControl);
    EXPECT_EQ(help.started, std::vector<FakeHelp::Started>{});
    EXPECT_EQ(messages.shown(), std::vector{kCannotStart});
}

} // namespace
} // namespace tw::test
