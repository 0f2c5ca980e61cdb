#include "import/midi_file_reader.h"

#include "codecs/files/cp932.h"
#include "import/melody_line.h"
#include "import/oversized_events.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// portSMF's header uses size_t unqualified and includes nothing itself.
using std::size_t;
#include <mfmidi.h>

namespace tw {
namespace {

constexpr int kDrumChannel = 9; // MIDI channel 10
constexpr int kChannels = 16;
constexpr int kTrackNameMeta = 0x03;
constexpr double kDefaultBpm = 120; // as MIDI has it without a tempo event
// SMPTE time has no beats: a second is taken as a quarter note at this tempo.
constexpr double kSecondsAsQuarters = 60;
constexpr long kMaxTicks = long(kMaxTuneTicks);

// portSMF hands the data of a tempo, time-signature, sequence-number or prefix event to its
// callback from its message buffer, whatever the event's length, and that buffer exists only
// once a message has filled it: a file whose first such event is empty makes it read through
// a null pointer. This one-event file fills the buffer once, with zeros (Mf_malloc clears),
// before the real file is read by the same reader.
constexpr unsigned char kPrimer[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6,    0,    0, 0, 1, 0,    1,    'M', 'T',
                                     'r', 'k', 0,   0,   0, 9, 0, 0xFF, 0x01, 1, 0, 0, 0xFF, 0x2F, 0};

QString number(long long value) { return QString::number(value); }

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Japanese sequencers write their names in Shift_JIS.
    return (utf8.hasError() ? cp932::decode(bytes) : text).trimmed();
}

// One pass over the file: every voice's notes, the tempo map and the names of the tracks.
class EventReader final : private Midifile_reader {
public:
    explicit EventReader(const QByteArray& bytes) : bytes_(bytes)
    {
        midifile();
        priming_ = false;
        midifile();
        finalize();
    }

    std::optional<ImportFailure> failure;
    MidiFile file;
    int declaredTracks = 0;
    int ticksPerSecond = 0;          // frames per second times ticks per frame, for SMPTE time
    std::vector<TempoChange> tempos; // as the file lists them

private:
    void fail(ImportProblem problem, const QString& detail)
    {
        if (!failure)
            failure = ImportFailure{problem, detail};
    }
    void damaged(const QString& what) { fail(ImportProblem::MidiDamaged, what + inTrack()); }
    QString inTrack() const
    {
        return file.tracks == 0 ? QStringLiteral(" in the header")
                                : QStringLiteral(" in track ") + number(file.tracks);
    }
    bool live() const { return !priming_ && !failure; }
    bool timeInRange()
    {
        if (Mf_currtime >= 0 && Mf_currtime <= kMaxTicks)
            return true;
        damaged(QStringLiteral("an event lies beyond ") + number(kMaxTicks)
                + QStringLiteral(" ticks from the start"));
        return false;
    }
    // The time of an event that has no time of its own to check, such as a track's end: held
    // between the start and the far limit, wherever the file's delta times put it.
    long heldTime() const { return std::clamp(Mf_currtime, 0L, kMaxTicks); }
    MidiVoiceNotes& voiceOf(int channel)
    {
        int& index = voiceIndex_[std::size_t(channel)];
        if (index < 0) {
            index = int(file.voices.size());
            file.voices.push_back({MidiVoice{file.tracks, channel + 1, 0}, {}, 0, 127, 0, false});
        }
        return file.voices[std::size_t(index)];
    }

    void closeNote(int channel, int key)
    {
        OpenNote& open = openNotes_[std::size_t(channel)][std::size_t(key)];
        if (open.start < 0)
            return;
        // A note still sounding at its track's end ends there, however far away that is.
        if (open.kept)
            voiceOf(channel).notes.push_back({open.start, std::max(open.start, heldTime()), key});
        open = {};
        --sounding_;
    }
    void closeAll()
    {
        // Most tracks end with every note closed: a file of many short tracks costs no more
        // than their notes.
        for (int channel = 0; channel < kChannels && sounding_ > 0; ++channel)
            for (int key = 0; key < 128; ++key)
                closeNote(channel, key);
    }
    bool dataBytes(int a, int b)
    {
        // A status byte where data belongs; -1 is the end of the file, reported already.
        if (a >= 0 && a < 128 && b >= 0 && b < 128)
            return true;
        damaged(QStringLiteral("a data byte above 127"));
        return false;
    }

    void* Mf_malloc(size_t size) override { return std::calloc(size, 1); }
    void Mf_free(void* obj, size_t) override { std::free(obj); }
    int Mf_getc() override
    {
        if (priming_)
            return primed_ < sizeof kPrimer ? kPrimer[primed_++] : EOF;
        // After a failure the reader is stopped at its next byte.
        if (failure || position_ >= bytes_.size())
            return EOF;
        return static_cast<unsigned char>(bytes_[position_++]);
    }
    void Mf_error(char* message) override
    {
        if (priming_)
            return;
        if (std::strcmp(message, "premature EOF") == 0)
            fail(ImportProblem::MidiCutShort,
                 file.tracks == 0 ? QStringLiteral("the file ends inside its header")
                                  : QStringLiteral("the file ends inside track ") + number(file.tracks)
                         + QStringLiteral(", which claims more bytes than the file has left"));
        else if (std::strncmp(message, "EOF while expecting MTrk", 24) == 0)
            fail(ImportProblem::MidiCutShort,
                 QStringLiteral("the header announces ") + number(declaredTracks)
                     + QStringLiteral(" tracks, the file holds ") + number(file.tracks));
        else if (std::strncmp(message, "EOF while expecting MThd", 24) == 0
                 || std::strncmp(message, "expecting MThd", 14) == 0)
            fail(ImportProblem::NotMidi,
                 QStringLiteral("it is not a Standard MIDI File (it does not begin with MThd)"));
        else if (std::strncmp(message, "expecting MTrk", 14) == 0)
            fail(ImportProblem::MidiDamaged,
                 QStringLiteral("track ") + number(file.tracks + 1)
                     + QStringLiteral(" does not begin with MTrk"));
        else
            damaged(QString::fromLatin1(message));
    }
    void Mf_header(int fileFormat, int trackCount, int division) override
    {
        if (priming_)
            return;
        file.format = fileFormat;
        declaredTracks = trackCount;
        if (fileFormat != 0 && fileFormat != 1)
            fail(ImportProblem::MidiUnsupported,
                 fileFormat == 2 ? QStringLiteral("format 2 (independent patterns) is not supported")
                                 : QStringLiteral("its format ") + number(fileFormat)
                         + QStringLiteral(" is none of 0, 1 and 2"));
        if (division & 0x8000) {
            const int framesPerSecond = 256 - (division >> 8);
            const int ticksPerFrame = division & 0xFF;
            if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29
                 && framesPerSecond != 30)
                || ticksPerFrame == 0)
                fail(ImportProblem::MidiUnsupported,
                     QStringLiteral("its time division (") + number(framesPerSecond)
                         + QStringLiteral(" frames of ") + number(ticksPerFrame)
                         + QStringLiteral(" ticks) is no SMPTE timing"));
            ticksPerSecond = framesPerSecond * ticksPerFrame;
        } else if (division == 0) {
            fail(ImportProblem::MidiUnsupported,
                 QStringLiteral("its time division is 0 ticks per quarter note"));
        } else {
            file.ticksPerQuarter = division;
        }
    }
    void Mf_starttrack() override
    {
        if (priming_)
            return;
        ++file.tracks;
        file.trackNames.emplace_back();
        file.trackEnds.push_back(0);
        // The last track closed all its notes at its end.
        voiceIndex_.fill(-1);
    }
    void Mf_endtrack() override
    {
        if (!live())
            return;
        closeAll();
        file.trackEnds.back() = heldTime();
    }
    void Mf_on(int channel, int key, int velocity) override
    {
        if (!live() || !dataBytes(key, velocity) || !timeInRange())
            return;
        closeNote(channel, key);
        if (velocity == 0)
            return;
        if (channel == kDrumChannel) {
            ++file.drumNotes;
            return;
        }
        MidiVoiceNotes& voice = voiceOf(channel);
        long& lastStart = lastStarts_[std::size_t(channel)];
        if (voice.voice.notes == 0 || lastStart != Mf_currtime)
            ++voice.voice.notes;
        lastStart = Mf_currtime;
        // Only the first notes are kept: they hold the first rows many times over. Each note of
        // a chord counts, so a file of millions of notes on one tick costs no more.
        const bool kept = voice.kept < kMaxLineNotes;
        voice.kept += kept ? 1 : 0;
        voice.restUnread = voice.restUnread || !kept;
        if (kept) {
            voice.lowest = std::min(voice.lowest, key);
            voice.highest = std::max(voice.highest, key);
        }
        openNotes_[std::size_t(channel)][std::size_t(key)] = {Mf_currtime, kept};
        ++sounding_;
    }
    void Mf_off(int channel, int key, int velocity) override
    {
        if (live() && dataBytes(key, velocity) && timeInRange())
            closeNote(channel, key);
    }
    void Mf_tempo(int microsPerQuarter) override
    {
        if (!live() || !timeInRange())
            return;
        if (microsPerQuarter <= 0)
            damaged(QStringLiteral("a tempo of 0 microseconds per quarter note"));
        else
            tempos.push_back({Mf_currtime, 60e6 / microsPerQuarter});
    }
    void Mf_timesig(int beats, int beatPower, int, int) override
    {
        if (live() && !file.timeSignature && beatPower < 8)
            file.timeSignature = std::pair{beats, 1 << beatPower};
    }
    void Mf_text(int type, int length, unsigned char* text) override
    {
        if (live() && type == kTrackNameMeta && file.trackNames.back().isEmpty() && text)
            file.trackNames.back() = decodeText(QByteArray(reinterpret_cast<const char*>(text), length));
    }
    // The rest of what a file may hold plays no part in a melody line.
    void Mf_eot() override {}
    void Mf_chanprefix(int) override {}
    void Mf_portprefix(int) override {}
    void Mf_pressure(int, int, int) override {}
    void Mf_controller(int, int, int) override {}
    void Mf_pitchbend(int, int, int) override {}
    void Mf_program(int, int) override {}
    void Mf_chanpressure(int, int) override {}
    void Mf_sysex(int, unsigned char*) override {}
    void Mf_arbitrary(int, unsigned char*) override {}
    void Mf_metamisc(int, int, unsigned char*) override {}
    void Mf_seqnum(int) override {}
    void Mf_smpte(int, int, int, int, int) override {}
    void Mf_keysig(int, int) override {}
    void Mf_sqspecific(int, unsigned char*) override {}

    struct OpenNote {
        long start = -1;
        bool kept = false;
    };

    const QByteArray& bytes_;
    bool priming_ = true;
    std::size_t primed_ = 0;
    qsizetype position_ = 0;
    std::array<std::array<OpenNote, 128>, kChannels> openNotes_{};
    int sounding_ = 0;                        // notes open in openNotes_
    std::array<int, kChannels> voiceIndex_{}; // into file.voices, for the track being read
    std::array<long, kChannels> lastStarts_{};
};

// The tempo map of the whole file, as a format 1 file has it: by tick, one tempo a tick.
std::vector<TempoChange> tempoMap(std::vector<TempoChange> tempos)
{
    std::ranges::stable_sort(tempos, {}, &TempoChange::tick);
    std::vector<TempoChange> map{{0, kDefaultBpm}};
    for (const TempoChange& tempo : tempos) {
        if (tempo.tick == map.back().tick)
            map.back().bpm = tempo.bpm;
        else
            map.push_back(tempo);
    }
    return map;
}

ImportFailure noSuchTrack(const QString& detail) { return {ImportProblem::NoSuchTrack, detail}; }

} // namespace

std::expected<MidiFile, ImportFailure> readMidiFile(const QByteArray& bytes)
{
    const auto parsed = withOversizedEventsCut(bytes);
    if (!parsed)
        return std::unexpected(parsed.error());
    EventReader reader(*parsed);
    if (reader.failure)
        return std::unexpected(*reader.failure);
    MidiFile file = std::move(reader.file);
    file.tempoChanges = std::max(0, int(reader.tempos.size()) - 1);
    if (file.ticksPerQuarter == 0) {
        // Tempo events mean nothing to a file timed in seconds.
        file.ticksPerQuarter = reader.ticksPerSecond;
        file.tempos = {{0, kSecondsAsQuarters}};
    } else {
        file.tempos = tempoMap(std::move(reader.tempos));
    }
    return file;
}

std::expected<MidiVoice, ImportFailure> chooseVoice(const MidiFile& file, const MidiChoice& choice)
{
    std::vector<MidiVoice> voices;
    for (const MidiVoiceNotes& voice : file.voices)
        if ((!choice.track || voice.voice.track == *choice.track)
            && (!choice.channel || voice.voice.channel == *choice.channel))
            voices.push_back(voice.voice);
    if (voices.empty()) {
        if (!choice.track)
            return std::unexpected(
                ImportFailure{ImportProblem::MidiNoNotes,
                              QStringLiteral("it holds no notes outside the drums (channel 10)")});
        if (*choice.track < 1 || *choice.track > file.tracks)
            return std::unexpected(noSuchTrack(QStringLiteral("there is no track ") + number(*choice.track)
                                               + QStringLiteral(": the file has ") + number(file.tracks)));
        if (choice.channel)
            return std::unexpected(noSuchTrack(QStringLiteral("track ") + number(*choice.track)
                                               + QStringLiteral(" holds no notes on channel ")
                                               + number(*choice.channel)));
        return std::unexpected(
            noSuchTrack(QStringLiteral("track ") + number(*choice.track)
                        + QStringLiteral(" holds no notes outside the drums (channel 10)")));
    }
    // max_element keeps the first of equals: the earliest voice in the file.
    return *std::ranges::max_element(voices, {}, &MidiVoice::notes);
}

std::expected<MidiLine, ImportFailure> midiLine(const MidiFile& file, const MidiChoice& choice)
{
    const auto chosen = chooseVoice(file, choice);
    if (!chosen)
        return std::unexpected(chosen.error());
    const MidiVoiceNotes& voice = *std::ranges::find(file.voices, *chosen, &MidiVoiceNotes::voice);

    MidiLineFacts facts{.format = file.format,
                        .tracks = file.tracks,
                        .voices = {},
                        .chosen = *chosen,
                        .trackName = file.trackNames[std::size_t(chosen->track - 1)],
                        .drumNotes = file.drumNotes,
                        .notesBeneath = 0,
                        .tempoChanges = file.tempoChanges,
                        .timeSignature = file.timeSignature};
    for (const MidiVoiceNotes& other : file.voices)
        facts.voices.push_back(other.voice);

    MelodyLine line = highestLine(voice.notes);
    facts.notesBeneath = line.notesBeneath;
    Tune tune;
    // A format 1 file names the song in its first track, the conductor track.
    tune.title = file.trackNames.empty() ? QString() : file.trackNames.front();
    tune.ticksPerQuarter = file.ticksPerQuarter;
    tune.tempos = file.tempos;
    // A line read only in part ends with its last note read.
    tune.end = voice.restUnread ? 0 : file.trackEnds[std::size_t(chosen->track - 1)];
    if (!line.notes.empty())
        tune.end = std::max(tune.end, line.notes.back().end);
    tune.notes = std::move(line.notes);
    tune.restUnread = voice.restUnread;
    return MidiLine{std::move(tune), std::move(facts)};
}

} // namespace tw
