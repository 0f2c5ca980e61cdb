// The availability table: twelve commands enabled, disabled or left alone, and what the
// commands outside it keep.
#include "support/editor_fixture.h"

namespace tw::test {
namespace {

// Gives all twelve table commands the same setting.
constexpr CommandSettings kAll(Setting s) { return {s, s, s, s, s, s, s, s, s, s, s, s}; }
// The names are in table order, which is the order commandStates lists enabled commands.
constexpr const char* kEverything = "Insert Delete Copy Paste Play Tempo Send Open Save Exit New Undo";

TEST_F(EditorFixture, EachValueEnablesDisablesOrKeepsItsOwnCommand)
{
    session.commands.set(kAll(On));
    EXPECT_EQ(commandStates(), kEverything);
    // Each Keep leaves that position as the previous all-On call set it, so only those five stay
    // enabled.
    session.commands.set(CommandSettings{Off, Keep, Off, Keep, Off, Off, Keep, Off, Keep, Off, Keep, Off});
    EXPECT_EQ(commandStates(), "Delete Paste Send Save New");
    session.commands.set(kAll(Keep));
    // An all-Keep call changes nothing.
    EXPECT_EQ(commandStates(), "Delete Paste Send Save New");
    session.commands.set({Off, On, Off, On, On, On, Off, On, Off, On, Off, On});
    EXPECT_EQ(commandStates(), "Delete Paste Play Tempo Open Exit Undo");
}

TEST_F(EditorFixture, CommandsOutsideTheTableStayAvailable)
{
    session.commands.set(kAll(Off));
    ASSERT_FALSE(session.commands.isEnabled(Command::Save));
    for (Command command :
         {Command::Import, Command::ExportMidi, Command::ExportMusicXml, Command::Print, Command::ExportPdf,
          Command::ToneBeep, Command::Tone5, Command::VolumeControl, Command::About})
        EXPECT_TRUE(session.commands.isEnabled(command)) << int(command);
}

TEST_F(EditorFixture, EveryChangeOfAStateIsObserved)
{
    int seen = 0;
    // The count must end at exactly 4, one notification for each of the four calls.
    session.commands.observe([&seen] { ++seen; });
    session.commands.set(kAll(Keep));
    session.voice.chooseTone(2);
    session.commands.setPlayFace(PlayFace::Stop);
    session.commands.setMenusShown(false);
    EXPECT_EQ(seen, 4);
}

TEST_F(SilentEditorFixture, WithoutMidiPlayStaysDisabledWhateverTheCallerAsks)
{
    session.commands.set(kAll(On));
    // Play is missing even though every setting is On.
    EXPECT_EQ(commandStates(), "Insert Delete Copy Paste Tempo Send Open Save Exit New Undo");
    // Even "leave unchanged" disables it.
    session.commands.set(kAll(Keep));
    EXPECT_FALSE(session.commands.isEnabled(Command::Play));
}

} // namespace
} // namespace tw::test
