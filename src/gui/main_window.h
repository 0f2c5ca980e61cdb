#pragma once
// The main window `main`. (The window keeps that name as its object name; a
// C++ class cannot be called main, hence MainWindow.)
//
// It lays down the controls, builds the adapters of the session's ports over
// them, makes the commands' actions and forwards every event to the session's
// controllers. It decides nothing itself: the document, the commands and their
// states live in the session.

#include "core/files/file_commands.h"
#include "core/midi_input.h"
#include "core/ports.h"
#include "gui/window_widgets.h"

#include <QMainWindow>
#include <memory>
#include <optional>

namespace tw {
struct Session;
class MidiKeyboard;
} // namespace tw

namespace tw::gui {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    //! The outside services of the editor. A service left empty gets the
    //! desktop's own; the MIDI output then is one that never opens.
    struct Services {
        std::unique_ptr<MidiOutPort> midi;
        std::unique_ptr<MessageBoxPort> messages;
        std::unique_ptr<FileDialogPort> dialogs;
        std::unique_ptr<TransferPort> transfer;
        std::unique_ptr<LineRecorderPort> recorder;
        std::unique_ptr<RouteCheckPort> route;
        std::unique_ptr<HelpPort> help;
        std::unique_ptr<ChoicePort> choices;
        std::unique_ptr<ScorePrintPort> printer;
        //! The MIDI keyboards; without one the editor lists no inputs.
        std::unique_ptr<MidiInPort> midiIn;
    };

    explicit MainWindow(Services services = {});
    ~MainWindow() override;

    //! Start-up: opens the MIDI output and starts an empty document,
    //! then listens to the first MIDI keyboard found. The window stays hidden; a
    //! failure to open is reported in a message box.
    void load();

    Session& session() { return *session_; }
    MidiKeyboard& midiKeyboard() { return *midiKeyboard_; }
    const WindowWidgets& widgets() const { return widgets_; }

    //! Opens or imports the file as soon as the window is shown (at once when it is).
    void openWhenShown(const QString& path);
    //! A file from outside the window (a second start, a drop): refused while the window
    //! plays or sends or a box of it waits for an answer, otherwise opened once the answer
    //! has been given.
    FileHandover takeFile(const QString& path);
    //! A second start, with its file or without: the window comes to the front, if it is
    //! shown yet, and takes the file.
    FileHandover answerSecondStart(const std::optional<QString>& file);
    //! A short note over the keyboard that fades by itself and takes neither the focus nor a key.
    void noteOver(const QString& text);

protected:
    //! The close control runs the closing procedure, which may refuse.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    //! One file may be dropped on the window while it waits for the user; the cursor
    //! refuses anything else.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    //! Every window closes and no further handler runs; nothing is asked again.
    void endApplication();
    //! Neither playing nor sending, and no question or dialog of the window open: the
    //! command that asked it is not over until it is answered.
    bool waitsForUser() const;
    void openPendingFile();

    struct Adapters;

    WindowWidgets widgets_;
    Services services_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<KeyboardPort> midiKeys_;
    std::unique_ptr<MidiKeyboard> midiKeyboard_;
    bool ending_ = false;
    std::optional<QString> pendingFile_;
};

} // namespace tw::gui
