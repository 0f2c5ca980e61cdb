#pragma once
// The main window with a MIDI input of the test's choosing, on the editor's
// fakes for everything else, shown and active.

#include "core/score/midi_keyboard.h"
#include "gui/shell/main_window_fixture.h"

#include <QAction>
#include <QMenu>

namespace tw::gui {

class MidiWindowTest : public ::testing::Test {
protected:
    //! Builds and loads the window; the test's input goes in as the MIDI input.
    void start(std::unique_ptr<MidiInPort> input)
    {
        MainWindow::Services s = fakeServices();
        messages = static_cast<test::ScriptedMessageBox*>(s.messages.get());
        midiOut = static_cast<test::RecordingMidi*>(s.midi.get());
        s.midiIn = std::move(input);
        window = std::make_unique<MainWindow>(std::move(s));
        ASSERT_NO_FATAL_FAILURE(loadAndActivate(*window));
    }

    void click(const QString& name)
    {
        auto* button = window->findChild<PictureButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    PictureButton* key(int key) const { return window->widgets().key(key); }

    //! The rows of the score, the end line left out.
    std::vector<RowCode> rows() const { return window->session().document.rowCodes(); }

    //! The keys that sounded (note-ons sent to the MIDI output), in order.
    std::vector<int> sounded() const
    {
        std::vector<int> keys;
        for (const std::uint32_t m : midiOut->messages)
            if ((m & 0xF0) == 0x90 && (m >> 16 & 0x7F) > 0)
                keys.push_back(int(m >> 8 & 0x7F) - 60);
        return keys;
    }

    //! The entries of MIDI入力 as the user sees them when it opens, and the ticked one.
    std::pair<QStringList, QString> menuEntries() const
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuMidiIn"));
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        emit menu->aboutToShow();
        std::pair<QStringList, QString> out;
        for (QAction* action : menu->actions()) {
            out.first << action->text();
            if (action->isChecked())
                out.second = action->text();
        }
        return out;
    }

    //! Chooses the entry of MIDI入力 with this text, as a click on it does.
    void choose(const QString& text)
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuMidiIn"));
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }

    test::ScriptedMessageBox* messages = nullptr;
    test::RecordingMidi* midiOut = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace tw::gui
