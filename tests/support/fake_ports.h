#pragma once
// One fake for every port of the session, for a fixture to derive from and wire
// its session to: `Session session{ports()};` as its last member. A fixture that
// drives the transfer or the recorder for real names its own port as `Transfer` or
// `Recorder`; one that drives the help for real passes it to ports(HelpPort&).
//
// The fakes, one header each in this folder:
//   FakeScoreList       lstScore: a list with extended selection, plus clicks and arrow keys
//   FakeControls        entry buttons, title, tempo and start option, the window
//   ScriptedMessageBox  records every box; answers as scripted, OK by default
//   RecordingMidi       records short messages; whether open() succeeds is scripted
//   VirtualClock        moves only when the editor waits; runs scripted events at set times
//   ScriptedChoices     records every list of choices; answers as scripted, the first row by default
//   FakeScorePrinter    records every printed score written as a PDF or shown in the preview
//   FakeDialogs, FakeTransfer, FakeLineRecorder, FakeRouteCheck, FakeHelp, FakeAnimation
//                       the remaining ports

#include "support/fake_animation.h"
#include "support/fake_controls.h"
#include "support/fake_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_line_recorder.h"
#include "support/fake_route_check.h"
#include "support/fake_score_list.h"
#include "support/fake_score_printer.h"
#include "support/fake_transfer.h"
#include "support/recording_midi.h"
#include "support/scripted_choices.h"
#include "support/scripted_message_box.h"
#include "support/virtual_clock.h"

#include "core/ports.h"

namespace tw::test {

template <typename Transfer = FakeTransfer, typename Recorder = FakeLineRecorder> struct FakePorts {
    Ports ports() { return ports(help); }
    Ports ports(HelpPort& helpPort)
    {
        return Ports{list,     controls, controls, controls, messages,  midi,    clock,  dialogs,
                     transfer, recorder, route,    helpPort, animation, choices, printer};
    }

    FakeScoreList list;
    FakeControls controls;
    ScriptedMessageBox messages;
    RecordingMidi midi;
    VirtualClock clock;
    FakeDialogs dialogs;
    Transfer transfer;
    Recorder recorder;
    FakeRouteCheck route;
    FakeHelp help;
    FakeAnimation animation;
    ScriptedChoices choices;
    FakeScorePrinter printer;
};

} // namespace tw::test
