#pragma once
// A GoogleTest fixture owning every fake and a session wired to them.
//
// SetUp starts the session as the application does, with the MIDI output
// opening; SilentEditorFixture starts it with an output that fails to open.
// What start-up showed and sent is kept in `startUpMessages` and
// `startUpMidi`, and then cleared from the fakes, so each test sees only what
// its own steps do. The fakes themselves are described in support/fake_ports.h.

#include "support/fake_ports.h"
#include "support/printers.h"
#include "support/score_list_user.h"

#include "core/editor/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tw::test {

class EditorFixture : public ::testing::Test, protected FakePorts<> {
protected:
    //! Whether the MIDI output opens at start-up.
    virtual bool midiOpens() const { return true; }

    void SetUp() override
    {
        midi.opens = midiOpens();
        session.lifecycle.load();
        startUpMessages = messages.takeShown();
        startUpMidi = midi.takeMessages();
    }

    // ---- Note entry, as the mouse does it (button down, then up) ----
    void clickKey(int key)
    {
        session.entry.pressKey(key);
        session.entry.releaseKey(key);
    }
    void clickLength(int index)
    {
        session.entry.pressLength(index);
        session.entry.releaseLength(index);
    }
    void enterNote(int key, int length)
    {
        clickKey(key);
        clickLength(length);
    }
    void enterRest(int index)
    {
        session.entry.pressRest(index);
        session.entry.releaseRest(index);
    }

    // ---- Clicks on the score list (rows numbered from 1) ----
    void clickRow(int row)
    {
        list.click(row - 1);
        session.entry.listClicked();
    }
    void shiftClickRow(int row)
    {
        list.shiftClickTo(row - 1);
        session.entry.listClicked();
    }
    void ctrlClickRow(int row)
    {
        list.ctrlClick(row - 1);
        session.entry.listClicked();
    }

    // ---- Title, tempo and start option, as the user changes them ----
    void typeTitle(const QString& text)
    {
        controls.setTitleText(text);
        session.edits.titleChanged(text);
    }
    void chooseTempo(int index)
    {
        controls.setTempoIndex(index);
        session.edits.tempoChosen(index);
    }
    void chooseStart(PlayStart start)
    {
        controls.setPlayStart(start);
        session.document.PlayFrom = start;
    }

    //! The state the editor works on, for steps that set it up directly.
    Document& document() { return session.document; }
    EntryState& entryState() { return session.entryState; }
    //! Playing and sending make the window busy; `Activity::Busy` does it without them.
    Activity& activity() { return session.activity; }

    //! Puts rows straight into the document, as an opened file would, rebuilds
    //! the list, ends any pending entry and makes the blank end line current and
    //! selected. `Saved` and the command states are left as they were.
    void loadRows(const std::vector<RowCode>& codes)
    {
        session.entry.clearKeySelection();
        session.entry.clearLengthSelection();
        document().ScoreData.fill(Row{});
        for (std::size_t i = 0; i < codes.size(); ++i)
            document().ScoreData[i + 1] = Row{codes[i]};
        document().EndRow = int(codes.size()) + 1;
        document().CurrentRow = session.document.EndRow;
        session.view.showRows();
        session.view.selectCurrentRow();
    }

    //! The codes of the rows 1 to EndRow - 1.
    std::vector<RowCode> rows() const
    {
        return codesOf(
            std::span(session.document.ScoreData).subspan(1, std::size_t(session.document.EndRow - 1)));
    }

    //! The twelve commands of the availability table that are enabled, in its order, e.g.
    //! "Insert Tempo Open Exit New".
    std::string commandStates() const
    {
        struct Column {
            const char* name;
            std::optional<Command> command; //!< none for Tempo, which locks the tempo list
        };
        static const Column columns[] = {
            {"Insert", Command::Insert}, {"Delete", Command::Delete}, {"Copy", Command::Copy},
            {"Paste", Command::Paste},   {"Play", Command::Play},     {"Tempo", std::nullopt},
            {"Send", Command::Send},     {"Open", Command::Open},     {"Save", Command::Save},
            {"Exit", Command::Exit},     {"New", Command::New},       {"Undo", Command::Undo},
        };
        std::string out;
        for (const Column& column : columns) {
            const bool enabled = column.command ? session.commands.isEnabled(*column.command)
                                                : controls.isTempoEnabled();
            if (enabled)
                out += (out.empty() ? "" : " ") + std::string(column.name);
        }
        return out;
    }

    Session session{ports()};
    //! The score list as the user sees and clicks it.
    ScoreListUser list{session.view};

    std::vector<Message> startUpMessages;
    std::vector<std::uint32_t> startUpMidi;
};

//! The editor started with a MIDI output that cannot be opened.
class SilentEditorFixture : public EditorFixture {
protected:
    bool midiOpens() const override { return false; }
};

//! The state a freshly started (or reset) editor shows.
inline constexpr const char* kStartUpStates = "Insert Tempo Open Exit New";

} // namespace tw::test
