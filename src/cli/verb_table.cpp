/*
 * Holds the command-line verbs in one table. Each entry gives the name, the operand words and an
 * option usage text, followed by a short and a long description, its QCommandLineOptions, example
 * command lines and the function that runs it. The play and send entries add a trailing true that
 * the others omit. usage() builds an entry's synopsis line from the first three, and findVerb
 * looks a name up in the table.
 */
#include "cli/verb_table.h"

#include <algorithm>

namespace tw::cli {

// For example, import gives "import IN OUT.tun|- [--track N] [--tune NAME] [--part N] [--voice
// V]", and show, which has an empty option usage, gives "show FILE.tun".
QString Verb::usage() const
{
    // The name comes first, then each operand word in order; convert's output alternatives stay
    // one word.
    QStringList words{name};
    words << operands;
    // An empty option usage adds no word, so no trailing space follows the operands.
    if (!optionUsage.isEmpty())
        words << optionUsage;
    // The words are joined with single spaces, and an option usage text keeps its own inner
    // spaces.
    return words.join(u' ');
}

// Every call returns a reference to the same table, which lasts for the rest of the program; a
// verb is added by appending an entry here with its runner.
const std::vector<Verb>& verbs()
{
    // The table is a function-local static, built once on the first call and const afterwards, so
    // its entries never move. The statuses the long texts promise are those the runners return:
    // show's status 1 is kCannotProcess, send's 5 is kWarned and 4 is kNotArrived, 3 for play and
    // send is kNoSoundOutput, and play's 130 is kInterrupted. Changing a return there means
    // changing the text here. send's option texts also state the rule that sendArguments enforces:
    // --source and --keep-recording only go with --verify.
    static const std::vector<Verb> table{
        {QStringLiteral("show"),
         {QStringLiteral("FILE.tun")},
         {},
         QStringLiteral("print the title, the tempo and every row as the editor shows them"),
         QStringLiteral("Print the title, the tempo and every row of the melody as the editor's score list "
                        "shows them after opening the file. The messages the editor would show go to "
                        "standard error. A file of which no line is a title, a tempo, a note or a rest "
                        "is no melody: it ends with status 1."),
         {},
         {QStringLiteral("tunewright-cli show examples/ode-to-joy.tun")},
         showMelody},
        {QStringLiteral("convert"),
         {QStringLiteral("IN.tun"), QStringLiteral("OUT.tun|OUT.wav|OUT.mid|OUT.musicxml|OUT.pdf")},
         {},
         QStringLiteral("write the melody as the editor saves it (.tun), as the transfer audio of a "
                        "send (.wav), as a MIDI file (.mid), as a MusicXML score (.musicxml) or as the "
                        "printed score (.pdf)"),
         QStringLiteral(
             "Write the melody to OUT, in the form its name ends in. A .tun file is written as "
             "the editor saves it: Shift_JIS (code page 932) with CR LF line ends, also when "
             "IN.tun came from a text editor in UTF-8. A .wav file is the transfer audio that "
             "sending the melody plays, byte for byte the editor's temp.wav. A .mid file is a "
             "format 0 MIDI file that plays as the editor plays the melody: its tempo, the "
             "start-up tone, every row on the file's sixteenths. A .musicxml file is a "
             "MusicXML 4.0 score for notation programs: one part in 4/4 bars, the title as "
             "the work's title, the tempo as a metronome mark, a note that crosses a bar line "
             "tied over it. A .pdf file is the printed score as the editor prints it: one "
             "treble staff on A4 pages, the title and the tempo above it. What the open did not take "
             "goes to standard error; a melody the editor would not save or send (no rows, "
             "invalid data) ends with status 1."),
         {},
         {QStringLiteral("tunewright-cli convert song.tun song.wav"),
          QStringLiteral("tunewright-cli convert song.tun song.mid"),
          QStringLiteral("tunewright-cli convert song.tun song.musicxml"),
          QStringLiteral("tunewright-cli convert song.tun song.pdf"),
          QStringLiteral("tunewright-cli convert typed-in-an-editor.tun song.tun")},
         convertMelody},
        {QStringLiteral("decode"),
         {QStringLiteral("IN.wav")},
         {},
         QStringLiteral("print the tempo and the rows a recording of the transfer signal carries"),
         QStringLiteral("Listen to a recording of the transfer signal as the chip would, and print the "
                        "tempo and the rows it carries, one note text a line. A recording that carries "
                        "no whole message ends with status 1 and says why."),
         {},
         {QStringLiteral("tunewright-cli send song.tun --verify --keep-recording heard.wav"),
          QStringLiteral("tunewright-cli decode heard.wav")},
         decodeRecording},
        {QStringLiteral("import"),
         {QStringLiteral("IN"), QStringLiteral("OUT.tun|-")},
         QStringLiteral("[--track N] [--tune NAME] [--part N] [--voice V]"),
         QStringLiteral("fit the tune of a MIDI file, of RTTTL ringtones or of a MusicXML score "
                        "(.musicxml, .mxl) to the chip and write it as the editor saves it"),
         QStringLiteral("Read a Standard MIDI File (format 0 or 1), RTTTL ringtones or a MusicXML score "
                        "(partwise, plain or compressed as .mxl), take one line, fit it to the chip and "
                        "write it as the editor saves it. The tempo and the note values "
                        "come from where the notes start, not from how long they are held: the tune keeps "
                        "its pace within about 15 % and, at that pace, its own note values where the chip "
                        "has them. Values the chip lacks, octaves out of reach and rows past 500 are "
                        "changed, and standard error tells what was chosen and changed, and how much "
                        "faster or slower than the source the melody plays. An output of - writes the melody "
                        "file to standard output."),
         {QCommandLineOption(QStringLiteral("track"),
                             QStringLiteral("take the line from track N, counted from 1 (by default the "
                                            "voice with the most note starts outside the drums)"),
                             QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("tune"),
                             QStringLiteral("take the ringtone of this name or number (by default the "
                                            "first)"),
                             QStringLiteral("NAME")),
          QCommandLineOption(QStringLiteral("part"),
                             QStringLiteral("take the line from the score's part N, counted from 1 (by "
                                            "default the voice with the most note starts; of a chord, "
                                            "the top note)"),
                             QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("voice"),
                             QStringLiteral("take the line from the score's voice V, as the score names "
                                            "it"),
                             QStringLiteral("V"))},
         {QStringLiteral("tunewright-cli import song.mid song.tun"),
          QStringLiteral("tunewright-cli import song.mid song.tun --track 2"),
          QStringLiteral("tunewright-cli import ringtones.txt tune.tun --tune Entertainer"),
          QStringLiteral("tunewright-cli import score.mxl tune.tun --part 1 --voice 1")},
         importFile},
        {QStringLiteral("play"),
         {QStringLiteral("FILE.tun")},
         QStringLiteral("[--tone NAME]"),
         QStringLiteral("play the melody as the editor's play button does"),
         QStringLiteral("Play the melody through the editor's own synthesizer and player, showing the "
                        "playing row as the score list shows it, the time played and the melody's "
                        "length. Ctrl+C silences the sounding note at once and stops after its row, "
                        "with status 130; without a sound server the status is 3."),
         {QCommandLineOption(QStringLiteral("tone"),
                             QStringLiteral("the Tone menu's tone: beep, musicbox, piano, guitar, "
                                            "trumpet, organ, or the menu's own names (by default the "
                                            "beep)"),
                             QStringLiteral("NAME"))},
         {QStringLiteral("tunewright-cli play examples/ode-to-joy.tun"),
          QStringLiteral("tunewright-cli play song.tun --tone piano")},
         playMelody,
         true},
        {QStringLiteral("send"),
         {QStringLiteral("FILE.tun")},
         QStringLiteral("[--strict] [--verify [--source NAME] [--keep-recording OUT.wav]]"),
         QStringLiteral("send the melody to the chip as the editor's send command does"),
         QStringLiteral("Send the melody to the chip as the editor's send command does, with its "
                        "refusals and messages, playing the transfer signal through the sound server "
                        "with the time left. Where the window would warn before its confirmation (the "
                        "output muted, quiet, unplugged, on Bluetooth or a display, or a sound server "
                        "that does not answer), the warning goes to standard error before the signal "
                        "starts and the send goes on; with --strict it ends the send instead, with "
                        "status 5, before anything plays. With --verify the send records itself, decodes the "
                        "recording as the chip would and prints the verdict with the rows heard, the "
                        "peak level and the carrier's frequency error; a send that did not arrive "
                        "whole ends with status 4. Without a sound server the status is 3."),
         {QCommandLineOption(QStringLiteral("strict"),
                             QStringLiteral("end the send at a warning about its output, before it "
                                            "plays, with status 5")),
          QCommandLineOption(QStringLiteral("verify"),
                             QStringLiteral("record the send and tell whether every row and the tempo "
                                            "arrived")),
          QCommandLineOption(QStringLiteral("source"),
                             QStringLiteral("with --verify, record the sound server's source NAME "
                                            "instead of the monitor of the output, for example a "
                                            "line-in fed from the chip's cable"),
                             QStringLiteral("NAME")),
          QCommandLineOption(QStringLiteral("keep-recording"),
                             QStringLiteral("with --verify, write the recording to OUT.wav for "
                                            "decode"),
                             QStringLiteral("OUT.wav"))},
         {QStringLiteral("tunewright-cli send song.tun"),
          QStringLiteral("tunewright-cli send song.tun --strict"),
          QStringLiteral("tunewright-cli send song.tun --verify --keep-recording heard.wav"),
          QStringLiteral("tunewright-cli send song.tun --verify --source \"$(pactl get-default-source)\"")},
         sendMelody,
         true},
    };
    return table;
}

// The match on the name is exact and case-sensitive, so "Show" or "sh" finds nothing and gives
// nullptr, which the caller has to check.
const Verb* findVerb(QStringView name)
{
    // find projects each entry through &Verb::name and compares it with the view; if two entries
    // shared a name, the first would win.
    const auto found = std::ranges::find(verbs(), name, &Verb::name);
    // The pointer addresses an element of the static table, so it stays valid after the call
    // returns.
    return found == verbs().end() ? nullptr : &*found;
}

} // namespace tw::cli
