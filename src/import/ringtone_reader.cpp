/*
 * Reads RTTTL ringtone files in two stages: readRingtoneBook walks every line through
 * forEachTuneLine, first only counting tunes so that a file with too many is refused before
 * anything is kept, then recording each tune's name and where its settings and notes lie in the
 * bytes. chooseTune turns an optional name or place from 1 into an index. readRingtone then parses
 * only that tune, its settings with readSettings and its notes with readNote, laying the notes end
 * to end in ticks. The book holds its own copy of the bytes, so the recorded places stay valid as
 * long as the book does.
 */
#include "import/ringtone_reader.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace tw {
namespace {

// What a ringtone without its own settings plays, as the format defines it.
constexpr int kDefaultLength = 4;
constexpr int kDefaultOctave = 6;
constexpr int kDefaultBpm = 63;
constexpr int kMaxBpm = 900;
constexpr std::array kLengths{1, 2, 4, 8, 16, 32};
// The names listed when a choice matches none.
constexpr std::size_t kNamesListed = 10;
// A whole note in ticks, 4 × 48 = 192, so every value in kLengths divides it exactly: a 32nd is
// 192 / 32 = 6 ticks.
constexpr std::int64_t kWholeTicks = 4 * kRingtoneTicksPerQuarter;

struct Settings {
    int length = kDefaultLength;
    int octave = kDefaultOctave;
    int bpm = kDefaultBpm;
};

bool isLength(int value) { return std::ranges::find(kLengths, value) != kLengths.end(); }

QString number(long long value) { return QString::number(value); }

ImportFailure notRingtone(const QString& detail) { return {ImportProblem::NotRingtone, detail}; }
ImportFailure damaged(const QString& detail) { return {ImportProblem::RingtoneDamaged, detail}; }

// Line ends are not blanks here, because forEachTuneLine has already split the lines at them.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QString where(const RingtoneBook::Entry& tune)
{
    return QStringLiteral("line ") + number(tune.lineNumber) + QStringLiteral(" (") + tune.name + u')';
}

std::expected<Settings, ImportFailure> readSettings(const RingtoneBook::Entry& tune, QByteArrayView text)
{
    Settings settings;
    // Runs to text.size() inclusive, so the part after the last comma is read as well. Empty
    // parts, as between two commas, are skipped. A later repeat of a key overrides an earlier one.
    for (qsizetype from = 0; from <= text.size();) {
        const qsizetype comma = text.indexOf(',', from);
        const qsizetype to = comma < 0 ? text.size() : comma;
        const QByteArrayView part = text.sliced(from, to - from);
        from = to + 1;
        if (trimmed(part).isEmpty())
            continue;
        const qsizetype equals = part.indexOf('=');
        bool isNumber = false;
        // With no '=' or more than one, isNumber stays false, so such a part fails below even when
        // its key is one that is otherwise ignored.
        const int value = equals < 0 || part.lastIndexOf('=') != equals
            ? 0
            : trimmed(part.sliced(equals + 1)).toByteArray().toInt(&isNumber);
        const QByteArray key = trimmed(equals < 0 ? part : part.first(equals)).toByteArray().toLower();
        if (!isNumber)
            return std::unexpected(damaged(where(tune) + QStringLiteral(": the setting \"")
                                           + QString::fromUtf8(trimmed(part))
                                           + QStringLiteral("\" is no key=number")));
        // Only the three known keys are checked against their ranges. For example, d=3 is not in
        // kLengths and fails here rather than being ignored.
        if (key == "d" && isLength(value))
            settings.length = value;
        else if (key == "o" && value >= 0 && value <= 9)
            settings.octave = value;
        else if (key == "b" && value >= 1 && value <= kMaxBpm)
            settings.bpm = value;
        else if (key == "d" || key == "o" || key == "b")
            return std::unexpected(damaged(
                where(tune) + QStringLiteral(": ") + QString::fromLatin1(key) + u'=' + number(value)
                + QStringLiteral(" is out of range (d 1 to 32, o 0 to 9, b 1 to ") + number(kMaxBpm) + u')'));
        // Other settings (some phones add their own) change nothing that plays.
    }
    return settings;
}

int semitoneOf(char letter)
{
    switch (letter) {
    case 'c':
        return 0;
    case 'd':
        return 2;
    case 'e':
        return 4;
    case 'f':
        return 5;
    case 'g':
        return 7;
    case 'a':
        return 9;
    default:
        // readNote passes only the letters a to h here, and it handles 'p' before calling, so
        // every other letter that reaches this point is b or h.
        return 11; // b, and h as German names it
    }
}

struct Note {
    std::int64_t ticks;
    std::optional<int> midiNote; // none for a pause
};

// One note as RTTTL writes it: [length] letter [#] [.] [octave] [.]. Some tunes put the dot
// after the octave, as in 8c#6.; both places mean the same.
std::optional<Note> readNote(QByteArrayView text, const Settings& settings)
{
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype from = at;
        // At most three digits are read, so a long run such as "99999" cannot overflow toInt. It
        // simply leaves digits behind, and the note then fails the end check.
        while (at < text.size() && at - from < 3 && text[at] >= '0' && text[at] <= '9')
            ++at;
        return text.sliced(from, at - from);
    };
    const auto take = [&](char c) {
        const bool found = at < text.size() && text[at] == c;
        at += found ? 1 : 0;
        return found;
    };
    const QByteArrayView lengthDigits = digits();
    const int length = lengthDigits.isEmpty() ? settings.length : lengthDigits.toInt();
    // A missing letter, or a length such as 3 or 64 that is not in kLengths, makes the text no
    // note.
    if (at >= text.size() || !isLength(length))
        return std::nullopt;
    // Setting bit 0x20 lowers ASCII capitals, so 'A' to 'H' and 'P' are accepted like their
    // lower-case forms.
    const char letter = char(text[at++] | 0x20); // lower case
    if ((letter < 'a' || letter > 'h') && letter != 'p')
        return std::nullopt;
    const bool sharp = take('#');
    bool dotted = take('.');
    const qsizetype octaveAt = at;
    const bool hasOctave = at < text.size() && text[at] >= '0' && text[at] <= '9';
    at += hasOctave ? 1 : 0;
    // A dot is taken both before and after the octave, so "8c#6." and "8c#.6" are both dotted, and
    // "c.." takes both dots without failing.
    dotted = take('.') || dotted;
    // Any byte left over, such as a second sharp or a two-digit octave, makes the whole text no
    // note.
    if (at != text.size())
        return std::nullopt;
    // The value is multiplied before halving, so dotted values stay exact. An 8th is 192 / 8 × 2 /
    // 2 = 24 ticks, and a dotted 8th is 24 × 3 / 2 = 36.
    const std::int64_t ticks = kWholeTicks / length * (dotted ? 3 : 2) / 2;
    if (letter == 'p')
        return Note{ticks, std::nullopt};
    const int octave = hasOctave ? text[octaveAt] - '0' : settings.octave;
    // Octave 4 puts c at 12 × 5 + 0 = 60, middle C, and a at 69. A sharp b runs on into the next
    // octave: b#4 gives 12 × 5 + 11 + 1 = 72, which is c5.
    return Note{ticks, 12 * (octave + 1) + semitoneOf(letter) + (sharp ? 1 : 0)};
}

// A line that holds a tune: its number from 1, and where it begins, has its two colons and ends.
struct TuneLine {
    int number;
    qsizetype from;
    qsizetype first;
    qsizetype second;
    qsizetype to;
};

// Hands `take` each line of `all` that is not blank (LF, CR LF and a lone CR end a line);
// fails naming the first such line that is no ringtone.
template <typename Take> std::optional<ImportFailure> forEachTuneLine(QByteArrayView all, Take&& take)
{
    int lineNumber = 0;
    // Using <= reads a last line that has no line end. A file ending in a line end yields one
    // empty final line, which is blank and skipped. Blank lines still count, so the numbers match
    // the lines of the file.
    for (qsizetype from = 0; from <= all.size();) {
        ++lineNumber;
        qsizetype to = from;
        while (to < all.size() && all[to] != '\n' && all[to] != '\r')
            ++to;
        const QByteArrayView line = all.sliced(from, to - from);
        if (!trimmed(line).isEmpty()) {
            // The name ends at the first colon and the settings at the second. Any later colon
            // stays among the notes, where readNote will refuse it.
            const qsizetype first = line.indexOf(':');
            const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
            if (second < 0)
                return notRingtone(QStringLiteral("line ") + number(lineNumber)
                                   + QStringLiteral(" is no ringtone: RTTTL reads name:d=4,o=5,b=100:notes"));
            take(TuneLine{lineNumber, from, from + first, from + second, to});
        }
        // Slicing at `to` when it equals the size gives an empty view, so the last line steps
        // `from` past the end and the loop stops.
        from = to + (all.sliced(to).startsWith("\r\n") ? 2 : 1);
    }
    return std::nullopt;
}

} // namespace

std::expected<RingtoneBook, ImportFailure> readRingtoneBook(const QByteArray& bytes)
{
    // Every line is looked at and the tunes are counted before anything is kept of them: a
    // file of millions of tiny tunes is refused at the cost of one look at its bytes.
    std::size_t count = 0;
    if (auto failure = forEachTuneLine(bytes, [&count](const TuneLine&) { ++count; }))
        return std::unexpected(*failure);
    if (count == 0)
        return std::unexpected(notRingtone(QStringLiteral("it holds no ringtone")));
    if (count > kMaxTunes)
        return std::unexpected(ImportFailure{ImportProblem::TooManyTunes,
                                             QStringLiteral("it holds ") + number(qsizetype(count))
                                                 + QStringLiteral(" ringtones, more than the ")
                                                 + number(qsizetype(kMaxTunes))
                                                 + QStringLiteral(" a file may hold")});
    RingtoneBook book{bytes, {}};
    book.tunes.reserve(count);
    // The result is left unchecked because this second walk sees the same bytes as the first,
    // which returned no failure.
    forEachTuneLine(bytes, [&book, all = QByteArrayView(bytes)](const TuneLine& line) {
        book.tunes.push_back({line.number,
                              QString::fromUtf8(all.sliced(line.from, line.first - line.from)).trimmed(),
                              line.first + 1, line.second + 1, line.to});
    });
    return book;
}

std::expected<std::size_t, ImportFailure> chooseTune(const RingtoneBook& book,
                                                     const std::optional<QString>& choice)
{
    if (!choice)
        return 0;
    // Names are matched before places, so a tune named "2" wins over the second tune. Among
    // duplicate names, the first one wins.
    const auto named = std::ranges::find_if(book.tunes, [&](const RingtoneBook::Entry& tune) {
        return tune.name.compare(*choice, Qt::CaseInsensitive) == 0;
    });
    if (named != book.tunes.end())
        return std::size_t(named - book.tunes.begin());
    bool isNumber = false;
    const int place = choice->toInt(&isNumber);
    if (isNumber && place >= 1 && place <= int(book.tunes.size()))
        return std::size_t(place - 1);
    QStringList names;
    for (std::size_t i = 0; i < book.tunes.size() && i < kNamesListed; ++i)
        names.append(book.tunes[i].name);
    if (book.tunes.size() > kNamesListed)
        names.append(QStringLiteral("…"));
    return std::unexpected(
        ImportFailure{ImportProblem::NoSuchTune,
                      QStringLiteral("no tune is named ") + *choice + QStringLiteral(" and none is number ")
                          + *choice + QStringLiteral("; it holds ") + number(qsizetype(book.tunes.size()))
                          + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + u')'});
}

std::expected<Ringtone, ImportFailure> readRingtone(const RingtoneBook& book, std::size_t index)
{
    // at() throws std::out_of_range for an index past the tunes rather than reading past them.
    const RingtoneBook::Entry& entry = book.tunes.at(index);
    const QByteArrayView all(book.bytes);
    const auto settings = readSettings(
        entry, all.sliced(entry.settingsFrom, entry.notesFrom - 1 - entry.settingsFrom));
    if (!settings)
        return std::unexpected(settings.error());
    Ringtone ringtone{{}, int(index) + 1, int(book.tunes.size())};
    Tune& tune = ringtone.tune;
    tune.title = entry.name;
    tune.ticksPerQuarter = kRingtoneTicksPerQuarter;
    tune.tempos = {{0, double(settings->bpm)}};
    std::int64_t at = 0;
    int read = 0;
    for (qsizetype from = entry.notesFrom; from <= entry.notesTo;) {
        // The search for a comma is limited to notesTo, so it never runs into the next line.
        qsizetype to = all.sliced(from, entry.notesTo - from).indexOf(',');
        to = to < 0 ? entry.notesTo : from + to;
        const QByteArrayView text = trimmed(all.sliced(from, to - from));
        // An empty piece before a later comma is not skipped: readNote refuses it, so ",," in the
        // notes fails.
        if (text.isEmpty() && to == entry.notesTo)
            break; // a comma after the last note, or no notes at all
        // The cap is checked before each further non-empty piece. restUnread is therefore set only
        // when there really is a note beyond kMaxLineNotes.
        if (read == kMaxLineNotes) {
            tune.restUnread = true;
            break;
        }
        ++read;
        const auto note = readNote(text, *settings);
        if (!note)
            return std::unexpected(damaged(where(entry) + QStringLiteral(", note ") + number(read)
                                           + QStringLiteral(" \"") + QString::fromUtf8(text)
                                           + QStringLiteral("\" is no RTTTL note")));
        // A pause adds no note but still moves `at` on. Each note therefore ends exactly where the
        // next time slot starts, so no two notes overlap.
        if (note->midiNote)
            tune.notes.push_back({at, at + note->ticks, *note->midiNote});
        at += note->ticks;
        from = to + 1;
    }
    // The end includes any trailing pauses, so it can lie past the last note's end.
    tune.end = at;
    return ringtone;
}

std::expected<Ringtone, ImportFailure> readRingtone(const QByteArray& bytes,
                                                    const std::optional<QString>& choice)
{
    const auto book = readRingtoneBook(bytes);
    if (!book)
        return std::unexpected(book.error());
    const auto chosen = chooseTune(*book, choice);
    if (!chosen)
        return std::unexpected(chosen.error());
    return readRingtone(*book, *chosen);
}

} // namespace tw
