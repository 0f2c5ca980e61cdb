#include "core/files/file_commands.h"

#include "core/files/melody_opening.h"

#include "codecs/files/melody_file.h"
#include "codecs/midi/midi_file_writer.h"
#include "codecs/musicxml/musicxml_writer.h"
#include "codecs/files/read_failure.h"
#include "codecs/files/save_file.h"
#include "codecs/files/title.h"
#include "core/message_catalogue.h"
#include "import/melody_import.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>

namespace tw {
namespace {

const QString kMelodyFilter = QStringLiteral("(*.tun)");
const QString kMelodyExtension = QStringLiteral(".tun");
//! The extensions of the files Import reads, in the order its dialog lists them. Any other
//! file named from outside the window is a melody file to Open, as the open dialog takes
//! whatever name is typed into it.
constexpr std::array kImportExtensions{"mid", "midi", "kar", "txt", "rtttl", "musicxml", "mxl", "xml"};

QString importFilter()
{
    QStringList patterns;
    for (const char* extension : kImportExtensions)
        patterns << QStringLiteral("*.") + QLatin1String(extension);
    return QStringLiteral("MIDI, RTTTL, MusicXML (%1)").arg(patterns.join(u' '));
}

const QString kImportFilter = importFilter();
const QString kMidiFilter = QStringLiteral("MIDI (*.mid)");
const QString kMidiExtension = QStringLiteral(".mid");
const QString kMusicXmlFilter = QStringLiteral("MusicXML (*.musicxml)");
const QString kMusicXmlExtension = QStringLiteral(".musicxml");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kPdfExtension = QStringLiteral(".pdf");

//! The whole of a file to import, or why it could not be read. Larger files than any
//! tune needs are refused before they are read.
std::expected<QByteArray, ReadFailure> readImportFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return std::unexpected(ReadFailure{ReadFailure::Kind::Folder});
    if (!info.isFile())
        return std::unexpected(ReadFailure{ReadFailure::Kind::NotAFile});
    if (info.size() > kMaxImportBytes)
        return std::unexpected(ReadFailure{ReadFailure::Kind::System, EFBIG});
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(ReadFailure{ReadFailure::Kind::System, errno ? errno : EIO});
    QByteArray bytes = file.read(kMaxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(ReadFailure{ReadFailure::Kind::System, EIO});
    if (bytes.size() > kMaxImportBytes)
        return std::unexpected(ReadFailure{ReadFailure::Kind::System, EFBIG});
    return bytes;
}

bool isImportFile(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    return std::ranges::any_of(kImportExtensions, [&](const char* known) {
        return extension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

FileCommands::FileCommands(Document& document, ScoreView& view, NoteEntry& entry, ScoreEdits& edits,
                           CommandStates& commands, const Ports& ports)
    : document_(document),
      view_(view),
      entry_(entry),
      edits_(edits),
      commands_(commands),
      ports_(ports)
{
}

// ---- Save -------------------------------------------------------------------------

void FileCommands::save()
{
    // A title or a tempo alone is never saved.
    if (document_.EndRow == 1) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Error);
        return;
    }
    const QString& title = document_.Title;
    // The dialog offers the file the melody came from or went to, so Enter saves where the
    // user is working; a melody without one is offered its title as a file name. A cancel
    // leaves the file the melody belongs to as it was; a refused overwrite does not.
    const bool hasFile = !document_.FilePath.isEmpty();
    const QFileInfo file(document_.FilePath);
    const QString path = chooseSavePath(kMelodyFilter, kMelodyExtension,
                                        hasFile ? file.absolutePath() : ports_.dialogs.currentFolder(),
                                        hasFile ? file.fileName() : MakeFileName(title));
    if (path.isEmpty())
        return;
    document_.FilePath = path;
    if (!mayOverwrite(path))
        return;

    // The file is replaced only once the new content is complete: a failure at any point
    // leaves the old melody on disk as it was.
    const QString tempoText = text(document_.chosenTempo().text);
    const std::vector<RowCode> rows = document_.rowCodes();
    const auto saved = saveFile(
        path, [&](QIODevice& device) { return writeMelodyFile(device, title, tempoText, rows); });
    if (!saved) {
        ports_.messages.show(msg::writeFailure(saved.error()));
        return;
    }

    document_.Saved = true;
    view_.selectCurrentRow();
    commands_.set(after::Save);
}

// ---- Open -------------------------------------------------------------------------

bool FileCommands::asksBeforeReplacing() const
{
    // Title and tempo changes alone are not worth the question.
    return !document_.Saved && document_.EndRow > 1;
}

bool FileCommands::mayReplaceDocument()
{
    return !asksBeforeReplacing() || ports_.messages.ask(msg::kDiscardQuestion) == MessageAnswer::Ok;
}

void FileCommands::open()
{
    if (!mayReplaceDocument())
        return;
    const QString path = ports_.dialogs.showOpenDialog(kMelodyFilter, ports_.dialogs.currentFolder(),
                                                       QString());
    if (path.isEmpty())
        return;
    openFile(path);
}

void FileCommands::openFile(const QString& path)
{
    // The file is read to its end before the document is reset: a file that cannot be read
    // leaves the document as it was, unsaved changes included.
    const auto melody = openMelodyFile(path);
    if (!melody) {
        ports_.messages.show(openFailureMessage(path, melody.error()));
        return;
    }

    edits_.resetDocument();
    document_.FilePath = path;
    melody->putRows(document_);
    // Already cut to the limit: the reader has told the title box's message. What reading
    // met is told once the rows are in the list: the title limit, then the row limit.
    showMelody(melody->tempo ? std::optional(tempoIndexOf(*melody->tempo)) : std::nullopt, melody->title,
               melody->whileReading);
    // The title and tempo handlers marked the document modified; it is the file's melody.
    document_.Saved = true;
    if (const auto& closing = melody->invalidLines ? melody->invalidLines : melody->opened)
        ports_.messages.show(*closing);
}

void FileCommands::showMelody(std::optional<int> tempo, const std::optional<QString>& title,
                              std::span<const Message> whileReading)
{
    if (tempo) {
        ports_.documentControls.setTempoIndex(*tempo);
        edits_.tempoChosen(*tempo);
    }
    if (title) {
        ports_.documentControls.setTitleText(*title);
        edits_.titleChanged(*title);
    }
    view_.showRows();
    // Told before the choice, selection and command states are settled; the command's
    // closing message comes at the very end.
    for (const Message& message : whileReading)
        ports_.messages.show(message);

    document_.CurrentRow = 1;
    entry_.clearKeySelection();
    entry_.clearLengthSelection();
    view_.selectRow(document_.CurrentRow);
    commands_.set(after::Open);
}

// ---- Import and export ---------------------------------------------------------------

void FileCommands::importMelody()
{
    if (!mayReplaceDocument())
        return;
    const QString path = ports_.dialogs.showOpenDialog(kImportFilter, ports_.dialogs.currentFolder(),
                                                       msg::kImportCaption);
    if (path.isEmpty())
        return;
    importFile(path);
}

void FileCommands::importFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ports_.messages.tell(msg::kMissingFile);
        return;
    }
    // As with Open, nothing of the document changes unless the whole file could be used.
    const auto bytes = readImportFile(path);
    if (!bytes) {
        ports_.messages.show(msg::readFailure(path, bytes.error()));
        return;
    }
    const ImportFormat format = claimedFormat(path, *bytes);
    const auto source = readImportSource(*bytes, format);
    if (!source) {
        ports_.messages.show(msg::importFailure(path, source.error()));
        return;
    }
    ImportChoice choice;
    if (const std::vector<LineOption> options = lineOptions(*source); options.size() > 1) {
        const std::optional<int> chosen = ports_.choices.choose(msg::lineChoice(options, format));
        if (!chosen)
            return;
        choice = options.at(std::size_t(*chosen)).choice;
    }
    const auto imported = tw::importMelody(*source, choice);
    if (!imported) {
        ports_.messages.show(msg::importFailure(path, imported.error()));
        return;
    }

    // The melody is new: it belongs to no file yet and has not been saved.
    edits_.resetDocument();
    const std::vector<RowCode>& rows = imported->fitted.rows;
    std::ranges::transform(rows, document_.ScoreData.begin() + 1, [](RowCode code) { return Row{code}; });
    document_.EndRow = int(rows.size()) + 1;
    // A name from another program may be longer than a title can be, or hold characters a
    // melody file cannot: it is made a title at once, rather than told character by
    // character as typing is.
    std::optional<QString> title;
    if (!imported->title.isEmpty())
        title = cutTitleToLimit(titleAsStored(imported->title));
    std::vector<Message> whileReading;
    if (imported->fitted.report.rowsCut)
        whileReading.push_back({msg::kReadRowLimit, MessageIcon::Error, MessageButtons::Ok});
    showMelody(tempoIndexOf(imported->fitted.tempo), title, whileReading);
    document_.Saved = false;
    commands_.set(after::TitleOrTempo);
    ports_.messages.show(msg::importReport(*imported));
}

void FileCommands::openOrImport(const QString& path)
{
    if (!mayReplaceDocument())
        return;
    if (isImportFile(path))
        importFile(path);
    else
        openFile(path);
}

QString FileCommands::chooseSavePath(const QString& filter, const QString& extension, const QString& folder,
                                     const QString& offeredName)
{
    QString path = ports_.dialogs.showSaveDialog(filter, folder, offeredName);
    // Case-sensitive on purpose: song.TUN is saved as song.TUN.tun.
    if (!path.isEmpty() && !path.endsWith(extension))
        path += extension;
    return path;
}

bool FileCommands::mayOverwrite(const QString& path)
{
    return !QFileInfo::exists(path) || ports_.messages.ask(msg::kOverwriteQuestion) == MessageAnswer::Ok;
}

std::optional<QString> FileCommands::chooseExportPath(const QString& filter, const QString& extension,
                                                      const QString& title)
{
    const QString path = chooseSavePath(filter, extension, ports_.dialogs.currentFolder(),
                                        MakeFileName(title));
    if (path.isEmpty() || !mayOverwrite(path))
        return std::nullopt;
    return path;
}

void FileCommands::exportMidi(int program)
{
    if (document_.EndRow == 1) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Error);
        return;
    }
    const QString& title = document_.Title;
    const auto path = chooseExportPath(kMidiFilter, kMidiExtension, title);
    if (!path)
        return;
    // The tempo the player would play at now.
    const int tempo = document_.chosenTempo().bpm;
    const std::vector<RowCode> rows = document_.rowCodes();
    const auto saved = saveFile(
        *path, [&](QIODevice& device) { return writeMidiFile(device, title, tempo, program, rows); });
    if (!saved)
        ports_.messages.show(msg::writeFailure(saved.error()));
}

std::optional<ScoreSheet> FileCommands::sheet()
{
    // As Save and the MIDI export: a title or a tempo alone is no melody.
    if (document_.EndRow == 1) {
        ports_.messages.tell(msg::kNoData, MessageIcon::Error);
        return std::nullopt;
    }
    return ScoreSheet{document_.Title, document_.chosenTempo().bpm, document_.rowCodes()};
}

void FileCommands::exportMusicXml()
{
    const auto melody = sheet();
    if (!melody)
        return;
    const auto path = chooseExportPath(kMusicXmlFilter, kMusicXmlExtension, melody->title);
    if (!path)
        return;
    const auto saved = saveFile(*path, [&](QIODevice& device) {
        return writeMusicXml(device, melody->title, melody->tempo, melody->rows);
    });
    if (!saved)
        ports_.messages.show(msg::writeFailure(saved.error()));
}

void FileCommands::exportPdf()
{
    const auto melody = sheet();
    if (!melody)
        return;
    const auto path = chooseExportPath(kPdfFilter, kPdfExtension, melody->title);
    if (!path)
        return;
    if (const auto written = ports_.printer.writePdf(*path, *melody); !written)
        ports_.messages.show(msg::writeFailure(written.error()));
}

void FileCommands::print()
{
    if (const auto melody = sheet())
        ports_.printer.preview(*melody);
}

} // namespace tw
