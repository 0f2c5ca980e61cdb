#pragma once
// The verbs of the command-line companion. Each returns the program's exit status.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace tw::cli {

//! What follows a verb on the command line, parsed with the verb's own options.
struct VerbArguments {
    QStringList operands;
    const QCommandLineParser& options;
};

//! Prints the title, the tempo and every row as the editor shows them after opening the file;
//! the messages of the open go to standard error. Operands: FILE.
int showMelody(const VerbArguments& args);

//! Writes OUT as the editor's save (".tun"), as the transfer audio of a send (".wav") or as a
//! MIDI file of what the player plays (".mid"). Operands: IN OUT.
int convertMelody(const VerbArguments& args);

//! Reads a MIDI file or a ringtone, fits it to the chip, tells how on standard error and writes
//! it as the editor saves it. Operands: IN OUT; options --track N, --tune NAME.
int importFile(const VerbArguments& args);

//! Plays the melody as the editor's play button does, with the progress on standard output.
//! Operands: FILE; option --tone NAME.
int playMelody(const VerbArguments& args);

//! Plays the transfer signal as the editor's send command does, with the time left on
//! standard output; the window's warnings about the output go to standard error first.
//! Operands: FILE; options --strict, --verify, --source NAME and --keep-recording OUT.wav;
//! with --strict a warning ends the send before it plays, with --verify the send listens to
//! itself and the verdict decides the exit status.
int sendMelody(const VerbArguments& args);

//! Prints the tempo and the rows a recording of the transfer signal carries. Operands: IN.
int decodeRecording(const VerbArguments& args);

} // namespace tw::cli
