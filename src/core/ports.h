#pragma once
// The editor reaches the outside world only through these small interfaces.
// The Qt shell implements them with widgets and devices; tests implement them
// with scripted fakes, so every command runs without a display.
//
// Setting a control through a port never raises a handler: where a command's
// change of the title or the tempo must run the change handler, the editor
// calls the handler itself.

#include "codecs/files/write_error.h"
#include "codecs/score/tables.h"
#include "codecs/transfer/wave_reader.h"
#include "core/message.h"
#include "core/play_start.h"
#include "core/volume_controls.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

namespace tw {

//! The score list `lstScore`: one item per row plus the blank end line.
class ScoreListPort {
public:
    virtual ~ScoreListPort() = default;
    virtual int count() const = 0;
    virtual void insertItem(int index, const QString& text) = 0;
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    //! The caret (focused) item, or -1 when the list is empty.
    virtual int caretIndex() const = 0;
    //! Moves the caret without changing the selection.
    virtual void setCaretIndex(int index) = 0;
    virtual bool isSelected(int index) const = 0;
    virtual void setFocus() = 0;
    //! Moves the caret one item down, selecting only the caret item and
    //! scrolling it into view, as the Down arrow does. At the last item nothing changes.
    virtual void moveCaretDown() = 0;
    //! The same upwards; at the first item nothing changes.
    virtual void moveCaretUp() = 0;
};

//! The note entry buttons: keys 5 to 29, lengths 0 to 7, rests 0 to 4.
class EntryButtonsPort {
public:
    virtual ~EntryButtonsPort() = default;
    virtual void showKeyPicture(int key, bool pressed) = 0;
    virtual void showLengthPicture(int index, bool pressed) = 0;
    virtual void showRestPicture(int index, bool pressed) = 0;
    virtual void setKeyEnabled(int key, bool enabled) = 0;
    virtual void setLengthEnabled(int index, bool enabled) = 0;
    virtual void setRestEnabled(int index, bool enabled) = 0;
};

//! The controls that show the document's own values: the title box `txtTitle`, the
//! tempo list `cmbTempo` and the start option `optPlayStart`. The user's changes come
//! to the editor through their change handlers, with the new value.
class DocumentControlsPort {
public:
    virtual ~DocumentControlsPort() = default;

    virtual void setTitleText(const QString& text) = 0;
    virtual void setTitleEnabled(bool enabled) = 0;
    //! A short note at the title box that fades by itself. It takes neither the focus nor a
    //! key: the user may be typing on.
    virtual void noteAtTitle(const QString& text) = 0;

    //! The tempo list's items are the tempo table's, in its order.
    virtual void setTempoIndex(int index) = 0;
    virtual void setTempoEnabled(bool enabled) = 0;

    virtual void setPlayStart(PlayStart start) = 0;
};

//! The main window as a whole.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    //! Repaints the main window now (the send command's closing steps).
    virtual void repaint() = 0;
    //! Ends the application: every window closes and no further handler runs.
    //! Called after the closing procedure agreed; it must not ask again.
    virtual void endApplication() = 0;
};

//! Modal message boxes; the caption is always the application title "Tunewright".
class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual MessageAnswer show(const Message& message) = 0;

    //! A message with an OK button.
    void tell(const QString& text, MessageIcon icon = MessageIcon::None)
    {
        show({text, icon, MessageButtons::Ok});
    }
    //! A question with OK and Cancel, without an icon.
    MessageAnswer ask(const QString& text)
    {
        return show({text, MessageIcon::None, MessageButtons::OkCancel});
    }
};

//! Why the MIDI output could not be opened.
enum class OutputFailure {
    ServerUnreachable,  //!< no sound server took the connection
    ServerNotAnswering, //!< the sound server took it and then did not answer in time
    Synthesizer,        //!< the synthesizer or its soundfont could not be started
};

//! How the sound server failed what it was asked, where the failure was its own.
enum class ServerFault {
    Unreachable,  //!< no sound server took the connection
    NotAnswering, //!< the sound server took it and then did not answer in time
};

//! The MIDI output: 32-bit short messages on the default device.
class MidiOutPort {
public:
    virtual ~MidiOutPort() = default;
    //! Opens the default MIDI device, or tells why it cannot be opened.
    virtual std::expected<void, OutputFailure> open() = 0;
    //! Sends one short message; failures are not reported (a closed output drops it).
    virtual void shortMessage(std::uint32_t message) = 0;
    virtual void close() = 0;
    //! A melody starts playing (true) or has ended (false). Its messages come at times known
    //! ahead, so an output may hold more sound ahead for them, and so ride out a busy machine,
    //! than for a key pressed by hand, which wants its sound at once. An output that plays
    //! every message alike has nothing to do.
    virtual void setMelodyPlaying(bool playing) { static_cast<void>(playing); }
};

//! The monotonic clock and the event loop, for the playback loop. The clock counts
//! microseconds: a row is over as soon as more than its length has passed, and on a clock of
//! whole milliseconds that would be up to a millisecond later, every row.
class ClockPort {
public:
    using Time = std::chrono::microseconds;
    virtual ~ClockPort() = default;
    virtual Time now() const = 0;
    //! Lets the event loop dispatch pending events, sleeping until one arrives
    //! or until the clock reaches `deadline`, whichever comes first.
    virtual void processEventsUntil(Time deadline) = 0;
};

//! The standard file dialogs; the empty text means cancel or failure.
class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    //! The folder the next dialog starts in: the user's documents folder until a file is
    //! chosen, then the folder of the last file chosen in either dialog.
    virtual QString currentFolder() const = 0;
    //! `caption` names what the file is chosen for; the empty text keeps the dialog's own.
    virtual QString showOpenDialog(const QString& filter, const QString& initialFolder,
                                   const QString& caption) = 0;
    virtual QString showSaveDialog(const QString& filter, const QString& initialFolder,
                                   const QString& initialName) = 0;
};

//! Entries to choose one of, as a table: a row of texts an entry, under the columns' headings.
struct ChoiceList {
    QString caption; //!< the window's: what the choice is for
    QString prompt;
    QStringList headings;
    std::vector<QStringList> rows;
    friend bool operator==(const ChoiceList&, const ChoiceList&) = default;
};

//! A modal list to choose from, with OK and Cancel; the first row is chosen when it opens.
class ChoicePort {
public:
    virtual ~ChoicePort() = default;
    //! The row chosen, from 0; nothing for Cancel.
    virtual std::optional<int> choose(const ChoiceList& list) = 0;
};

//! A melody as the printed score shows it.
struct ScoreSheet {
    QString title;
    int tempo = 120; //!< beats per minute, one of the tempo list's
    std::vector<RowCode> rows;
    friend bool operator==(const ScoreSheet&, const ScoreSheet&) = default;
};

//! The printed score: drawn by the shell, which has the painter, the printers and the preview.
class ScorePrintPort {
public:
    virtual ~ScorePrintPort() = default;
    //! Writes the score as a PDF of A4 pages at `path`: all of it, or the file as it was.
    virtual std::expected<void, WriteError> writePdf(const QString& path, const ScoreSheet& sheet) = 0;
    //! Shows the score in a print preview, from which the user prints it or closes it.
    virtual void preview(const ScoreSheet& sheet) = 0;
};

//! Where the transfer signal is written and how it is played.
class TransferPort {
public:
    virtual ~TransferPort() = default;
    //! The user's temporary folder, ending in a folder separator; nothing when there is none.
    virtual std::optional<QString> tempFolder() const = 0;
    //! Shows the sending window modally, runs `play` while it is shown (input is
    //! excluded meanwhile), then closes the window. Returns what `play` returned.
    virtual bool showSendingWindowWhile(const std::function<bool()>& play) = 0;
    //! Plays a WAV file to its end. When it could not be played: the sound server's fault
    //! where it was the server's doing, nothing where it was not (a file that cannot be read).
    virtual std::expected<void, std::optional<ServerFault>> playWave(const QString& path) = 0;
};

//! Where a send listens to itself: the monitor of the output it plays on (what left
//! the program), an input of the sound server (what reached a cable split to it), or nowhere.
struct ListenSource {
    enum class Kind { OutputMonitor, Input, Off };
    Kind kind = Kind::OutputMonitor;
    QString name; //!< the input's name at the sound server, for `Kind::Input`
    friend bool operator==(const ListenSource&, const ListenSource&) = default;
};

//! A time the sound server handed the recorder nothing and then all it had held back
//! at once: a sound card fed by that server played a gap there.
struct ServerStall {
    double atSample = 0; //!< where in the recording the held-back sound begins
    std::chrono::milliseconds length{0};
};

struct LineRecording {
    Recording recording;
    std::vector<ServerStall> stalls;
};

//! Records what a send played, from the source the user chose.
class LineRecorderPort {
public:
    virtual ~LineRecorderPort() = default;
    //! Starts recording and returns once the first sound came; when the source cannot be
    //! recorded, the sound server's fault where it was its doing. Bounded in time, like every
    //! call to the sound server.
    virtual std::expected<void, std::optional<ServerFault>> start(const ListenSource& source) = 0;
    //! Waits a short, bounded margin for the last sound to come, stops and returns the
    //! recording; nothing when the recording broke off or none was started.
    virtual std::optional<LineRecording> stop() = 0;
};

//! What the sound server says of the output a send plays on, as the desktop names it.
struct OutputRoute {
    QString description;
    bool muted = false;
    int volumePercent = 100;      //!< of the loudest channel
    QString activePort;           //!< the port's name ("analog-output-headphones", "hdmi-output-0")
    bool portUnavailable = false; //!< the active port says nothing is plugged in
    QString bus;                  //!< device.bus: "pci", "usb", "bluetooth", ...
};

//! The route check's answer: the output's facts, nothing when the server has no output to
//! tell of, or the server's fault when it could not be asked.
using RouteAnswer = std::expected<std::optional<OutputRoute>, ServerFault>;

//! Asks the sound server about the output a send plays on.
class RouteCheckPort {
public:
    virtual ~RouteCheckPort() = default;
    //! Answers within a short bound, or tells that the server could not be asked.
    virtual RouteAnswer defaultOutput() = 0;
};

//! The Help menu's outside services.
class HelpPort {
public:
    virtual ~HelpPort() = default;
    //! Shows the about box, not modal; brings it to the front when it is shown already.
    virtual void showAbout() = 0;
    //! Starts a program detached; false when it cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    //! Whether a program of this name can be found on the search path.
    virtual bool programExists(const QString& program) const = 0;
    //! This system's volume control programs, in the order to try them; empty
    //! when the system has none we know. The system's version query lives here.
    virtual std::vector<VolumeControl> volumeControls() const = 0;
};

//! The two decorative animations' timers and pictures.
enum class AnimationTimer { Anime, Fall };

class AnimationPort {
public:
    virtual ~AnimationPort() = default;
    //! Interval 0 stops the timer; a positive interval starts it.
    virtual void setTimerInterval(AnimationTimer timer, int intervalMs) = 0;
    //! Shows frame 0, 1 or 2 of the walking figure in `imgAnime`.
    virtual void showAnimeFrame(int frame) = 0;
    //! Top of `imgFall` in twips.
    virtual int fallTop() const = 0;
    virtual void setFallTop(int twips) = 0;
};

//! Every port the editor talks to. All must outlive the editor.
struct Ports {
    ScoreListPort& list;
    EntryButtonsPort& entryButtons;
    DocumentControlsPort& documentControls;
    WindowPort& window;
    MessageBoxPort& messages;
    MidiOutPort& midi;
    ClockPort& clock;
    FileDialogPort& dialogs;
    TransferPort& transfer;
    LineRecorderPort& recorder;
    RouteCheckPort& route;
    HelpPort& help;
    AnimationPort& animation;
    ChoicePort& choices;
    ScorePrintPort& printer;
};

} // namespace tw
