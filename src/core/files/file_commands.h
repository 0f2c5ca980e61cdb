#pragma once
// Opening and saving melody files.

#include "core/command_states.h"
#include "core/ports.h"
#include "core/score/document.h"
#include "core/score/note_entry.h"
#include "core/score/score_edits.h"
#include "core/score/score_view.h"

#include <optional>
#include <span>

namespace tw {

//! What the window does with a file handed to it from outside: takes it (what the file holds,
//! and the user's answers, decide the rest), or refuses it, changing nothing.
enum class FileHandover {
    Opens,     //!< taken, and opened or imported at once
    AsksFirst, //!< taken, after the question about unsaved rows
    Busy,      //!< refused while the window plays or sends
    BoxOpen,   //!< refused while a message box or a dialog waits for an answer
};

constexpr bool taken(FileHandover handover)
{
    return handover == FileHandover::Opens || handover == FileHandover::AsksFirst;
}

class FileCommands {
public:
    struct Ports {
        DocumentControlsPort& documentControls;
        MessageBoxPort& messages;
        FileDialogPort& dialogs;
        ChoicePort& choices;
        ScorePrintPort& printer;
    };
    FileCommands(Document& document, ScoreView& view, NoteEntry& entry, ScoreEdits& edits,
                 CommandStates& commands, const Ports& ports);

    //! The open command, from the question about unsaved changes on.
    void open();
    //! The save command, from the refusal of a score without rows on.
    void save();
    //! The import command: after the question about unsaved changes and the dialog, importFile().
    void importMelody();
    //! The melody as a MIDI file that plays as the player plays it, in the tone `program`.
    void exportMidi(int program);
    //! The melody as a MusicXML score for notation programs.
    void exportMusicXml();
    //! The melody's printed score as a PDF file.
    void exportPdf();
    //! The melody's printed score in a print preview, to print.
    void print();
    //! A file named from outside the window, taken in by the steps of the command its name
    //! asks for: Import for MIDI files, ringtones and MusicXML scores, Open for everything
    //! else. The question about unsaved rows comes first, as with the commands themselves.
    void openOrImport(const QString& path);
    //! Whether replacing the document asks first: it holds rows not saved.
    bool asksBeforeReplacing() const;

private:
    //! The question before unsaved rows are replaced; false when the user cancels.
    bool mayReplaceDocument();
    //! The open command from the dialog's answer on.
    void openFile(const QString& path);
    //! The import command from the dialog's answer on: a MIDI file, ringtones or a score made
    //! into a new melody, fitted to the chip, as Open would open a melody file. Where the file holds more
    //! than one line, the user chooses one; a cancel leaves the document as it was. The report
    //! of the fitting comes last.
    void importFile(const QString& path);

    //! The tail Open and Import share once the rows are in the document: the melody's tempo and
    //! title where it has them, taken as the user's; the list rebuilt; `whileReading` told;
    //! then row 1 current with nothing half-entered.
    void showMelody(std::optional<int> tempo, const std::optional<QString>& title,
                    std::span<const Message> whileReading);
    //! The melody as the printed score and the exports show it; nothing, after the message that
    //! says so, for a score without rows.
    std::optional<ScoreSheet> sheet();

    //! The path the user chose in the save dialog, opened in `folder` and offering `offeredName`,
    //! with `extension` added where it is missing; the empty text for a cancel.
    QString chooseSavePath(const QString& filter, const QString& extension, const QString& folder,
                           const QString& offeredName);
    //! True where nothing is at `path` or the user agrees to replace it.
    bool mayOverwrite(const QString& path);
    //! An export's path: offered the melody's title in the current folder, after the overwrite
    //! question; nothing when cancelled.
    std::optional<QString> chooseExportPath(const QString& filter, const QString& extension,
                                            const QString& title);

    Document& document_;
    ScoreView& view_;
    NoteEntry& entry_;
    ScoreEdits& edits_;
    CommandStates& commands_;
    Ports ports_;
};

} // namespace tw
