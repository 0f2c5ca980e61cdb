/*
 * Reads a partwise MusicXML score, plain or from a compressed container, in one streaming pass and
 * turns one voice into a tune. ScoreReader keeps a stack of the open elements' tags, collects the
 * text of the leaf elements it looks at, and decides at each element's end, by that path, what the
 * text means. Notes go in ticks into a list per part and voice, with ties merged and chord notes
 * sharing a start. Ticks per quarter start at 1 and grow by least common multiples as divisions,
 * dots and tuplets need, rescaling every tick read so far.
 */
#include "import/musicxml_reader.h"

#include "codecs/musicxml/musicxml_writer.h"
#include "import/melody_line.h"
#include "import/mxl_container.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string_view>

namespace tw {
namespace {

// The tempo map always begins with this at tick 0; a tempo the score places at tick 0 replaces it
// in finish().
constexpr double kDefaultBpm = 120; // as notation programs play a score without a tempo
// Ticks of a quarter note at most: every division and tuplet a score uses up to this is exact.
constexpr std::int64_t kMaxTicksPerQuarter = std::int64_t(1) << 20;
// Far past any score (weeks of music), and low enough that ticks stay far inside 64 bits.
constexpr std::int64_t kMaxQuarters = std::int64_t(1) << 20;
// Numbers of a score (divisions, durations, tuplet counts) beyond this are no music.
constexpr double kMaxNumber = 1e9;
// A tempo above this, from a sound attribute or a metronome mark, is dropped rather than failing
// the read.
constexpr double kMaxBpm = 10000;
// Dots are capped so that the shifts in noteTicks stay small: at 8 dots the numerator grows by (2
// << 8) − 1 = 511.
constexpr int kMaxDots = 8;
// Of a title, more than a title box or a file name ever shows.
constexpr qsizetype kMaxTitleLength = 1024;
// Leaf text past this many characters is dropped as it arrives; part ids and the root name in
// messages are cut to it as well.
constexpr qsizetype kMaxLeafText = 256;

QString number(long long value) { return QString::number(value); }

// The elements the reader looks at; every other one is passed over.
enum class Tag {
    Other,
    Work,
    WorkTitle,
    MovementTitle,
    PartList,
    ScorePart,
    PartName,
    Part,
    Measure,
    Attributes,
    Divisions,
    Note,
    Grace,
    Chord,
    Cue,
    Rest,
    Unpitched,
    Pitch,
    Step,
    Alter,
    Octave,
    Duration,
    Tie,
    Voice,
    Type,
    Dot,
    TimeModification,
    ActualNotes,
    NormalNotes,
    Notations,
    Tied,
    Backup,
    Forward,
    Direction,
    DirectionType,
    Metronome,
    BeatUnit,
    BeatUnitDot,
    PerMinute,
    Sound,
    MiscellaneousField,
};

struct TagName {
    QLatin1StringView name;
    Tag tag;
};
//! By name, as the search below needs them.
constexpr TagName kTags[]{
    {QLatin1StringView("actual-notes"), Tag::ActualNotes},
    {QLatin1StringView("alter"), Tag::Alter},
    {QLatin1StringView("attributes"), Tag::Attributes},
    {QLatin1StringView("backup"), Tag::Backup},
    {QLatin1StringView("beat-unit"), Tag::BeatUnit},
    {QLatin1StringView("beat-unit-dot"), Tag::BeatUnitDot},
    {QLatin1StringView("chord"), Tag::Chord},
    {QLatin1StringView("cue"), Tag::Cue},
    {QLatin1StringView("direction"), Tag::Direction},
    {QLatin1StringView("direction-type"), Tag::DirectionType},
    {QLatin1StringView("divisions"), Tag::Divisions},
    {QLatin1StringView("dot"), Tag::Dot},
    {QLatin1StringView("duration"), Tag::Duration},
    {QLatin1StringView("forward"), Tag::Forward},
    {QLatin1StringView("grace"), Tag::Grace},
    {QLatin1StringView("measure"), Tag::Measure},
    {QLatin1StringView("metronome"), Tag::Metronome},
    {QLatin1StringView("miscellaneous-field"), Tag::MiscellaneousField},
    {QLatin1StringView("movement-title"), Tag::MovementTitle},
    {QLatin1StringView("normal-notes"), Tag::NormalNotes},
    {QLatin1StringView("notations"), Tag::Notations},
    {QLatin1StringView("note"), Tag::Note},
    {QLatin1StringView("octave"), Tag::Octave},
    {QLatin1StringView("part"), Tag::Part},
    {QLatin1StringView("part-list"), Tag::PartList},
    {QLatin1StringView("part-name"), Tag::PartName},
    {QLatin1StringView("per-minute"), Tag::PerMinute},
    {QLatin1StringView("pitch"), Tag::Pitch},
    {QLatin1StringView("rest"), Tag::Rest},
    {QLatin1StringView("score-part"), Tag::ScorePart},
    {QLatin1StringView("sound"), Tag::Sound},
    {QLatin1StringView("step"), Tag::Step},
    {QLatin1StringView("tie"), Tag::Tie},
    {QLatin1StringView("tied"), Tag::Tied},
    {QLatin1StringView("time-modification"), Tag::TimeModification},
    {QLatin1StringView("type"), Tag::Type},
    {QLatin1StringView("unpitched"), Tag::Unpitched},
    {QLatin1StringView("voice"), Tag::Voice},
    {QLatin1StringView("work"), Tag::Work},
    {QLatin1StringView("work-title"), Tag::WorkTitle},
};

// Checked at compile time: tagOf's binary search needs kTags in strictly rising order, so an entry
// added out of order, or twice, stops the build.
constexpr bool sortedByName()
{
    for (std::size_t i = 1; i < std::size(kTags); ++i)
        if (std::string_view(kTags[i - 1].name.data(), std::size_t(kTags[i - 1].name.size()))
            >= std::string_view(kTags[i].name.data(), std::size_t(kTags[i].name.size())))
            return false;
    return true;
}
static_assert(sortedByName());

// lower_bound lands on the first name not below the wanted one and the equality test confirms it:
// "beam" lands on "beat-unit", which differs, so it is Other.
Tag tagOf(QStringView name)
{
    // A large score has millions of elements: a search keeps each lookup to a few comparisons.
    const auto found = std::lower_bound(
        std::begin(kTags), std::end(kTags), name,
        [](const TagName& tag, QStringView wanted) { return wanted.compare(tag.name) > 0; });
    return found != std::end(kTags) && name == found->name ? found->tag : Tag::Other;
}

//! A note value's length in quarter notes as a fraction, by MusicXML's name of its type.
struct Fraction {
    std::int64_t numerator;
    std::int64_t denominator;
};
// Lengths in quarters by type name: "eighth" is 1/2, "breve" 8.
constexpr std::pair<const char*, Fraction> kTypeQuarters[]{
    {"1024th", {1, 256}}, {"512th", {1, 128}}, {"256th", {1, 64}}, {"128th", {1, 32}},  {"64th", {1, 16}},
    {"32nd", {1, 8}},     {"16th", {1, 4}},    {"eighth", {1, 2}}, {"quarter", {1, 1}}, {"half", {2, 1}},
    {"whole", {4, 1}},    {"breve", {8, 1}},   {"long", {16, 1}},  {"maxima", {32, 1}}};

// An unknown type name gives nothing, so a note with no duration and such a type has length 0 and
// adds no note.
std::optional<Fraction> typeQuarters(QStringView type)
{
    for (const auto& [name, quarters] : kTypeQuarters)
        if (type == QLatin1StringView(name))
            return quarters;
    return std::nullopt;
}

// Indexed by step − 'A', with C at 0, so C4 is (4 + 1) × 12 + 0 = 60.
constexpr int kStepSemitones[]{9, 11, 0, 2, 4, 5, 7}; // A to G

//! A positive number of the score, or nothing.
std::optional<double> positive(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || value > kMaxNumber)
        return std::nullopt;
    return value;
}

//! The leading number of a text such as "120" or "c. 120", as metronome marks write them.
std::optional<double> leadingNumber(QStringView text)
{
    qsizetype from = 0;
    while (from < text.size() && !text[from].isDigit())
        ++from;
    qsizetype to = from;
    while (to < text.size() && (text[to].isDigit() || text[to] == u'.'))
        ++to;
    return positive(text.sliced(from, to - from));
}

// What one note element says.
struct NoteFields {
    bool grace = false;
    bool chord = false;
    // A note with silent set still moves time forward in endNote but adds no note.
    bool silent = false; // a rest, an unpitched or a cue note: time without a pitch
    std::optional<QChar> step;
    double alter = 0;
    std::optional<int> octave;
    std::optional<double> duration;
    QString voice;
    std::optional<Fraction> type;
    int dots = 0;
    // The tuplet ratio: 3 actual in the time of 2 normal scales a note by 2/3; 1 and 1 leave it
    // whole.
    std::int64_t actualNotes = 1;
    std::int64_t normalNotes = 1;
    // A tie or tied of type "continue" sets both flags: the note ends one tie and begins the next.
    bool tieStop = false;
    bool tieStart = false;
};

// What one direction says of the tempo.
struct TempoFields {
    // Takes precedence over the metronome mark in endDirection.
    std::optional<double> sound; // quarter notes a minute
    std::optional<Fraction> beatUnit;
    int beatUnitDots = 0;
    std::optional<double> perMinute;
};

// Meant for one call to read(): the reader consumes its XML once, and finish() moves the score
// out.
class ScoreReader {
public:
    explicit ScoreReader(const QByteArray& bytes) : xml_(bytes) {}

    std::expected<MusicXmlScore, ImportFailure> read()
    {
        // The loop stops at the first failure, so everything after it in the file goes unread.
        while (!failure_ && !xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::DTD:
                // Entities are how an XML bomb grows a small file into gigabytes; MusicXML
                // declares none of its own.
                if (!xml_.entityDeclarations().isEmpty())
                    fail(ImportProblem::MusicXmlUnsupported,
                         QStringLiteral(
                             "it declares entities of its own (<!ENTITY>), which MusicXML files do not"));
                break;
            case QXmlStreamReader::StartElement:
                start();
                break;
            case QXmlStreamReader::EndElement:
                end();
                break;
            case QXmlStreamReader::Characters:
                // Text arrives in several pieces when the XML splits it, and the pieces are joined
                // up to the limit; the rest is dropped, not reported.
                if (collecting_ && text_.size() < textLimit_)
                    text_ += xml_.text().left(textLimit_ - text_.size());
                break;
            default:
                break;
            }
        }
        // A failure of the reader's own is reported in preference to the XML error it may have led
        // to.
        if (!failure_ && xml_.hasError())
            xmlError();
        if (failure_)
            return std::unexpected(*failure_);
        return finish();
    }

private:
    // Only the first failure is kept: later ones are usually consequences of it.
    void fail(ImportProblem problem, const QString& detail)
    {
        if (!failure_)
            failure_ = ImportFailure{problem, detail};
    }
    // Prefixes the XML line the reader is on.
    void damaged(const QString& detail)
    {
        fail(ImportProblem::MusicXmlDamaged,
             QStringLiteral("line %1: %2").arg(number(xml_.lineNumber()), detail));
    }
    void xmlError()
    {
        // An XML error before any element has been read means the input is not XML at all rather
        // than a damaged score.
        if (!rootSeen_)
            fail(ImportProblem::NotMusicXml,
                 QStringLiteral("it is not XML (line %1: %2)")
                     .arg(number(xml_.lineNumber()), xml_.errorString()));
        else
            damaged(xml_.errorString());
    }

    // path_ holds the tags of the open elements, root first, including the one starting or ending:
    // in {Other, Part, Measure, Note, Pitch, Step}, in({Note, Pitch, Step}) is true and in({Note,
    // Step}) is false.
    bool in(std::initializer_list<Tag> path) const
    {
        // The innermost elements, outermost first, end the path.
        if (path.size() > path_.size())
            return false;
        return std::equal(path.begin(), path.end(), path_.end() - qsizetype(path.size()));
    }

    // Starts fresh text for the element just opened; start() clears collecting_ for every element,
    // so a child's start ends its parent's text and only leaf elements yield any.
    void collect(qsizetype limit = kMaxLeafText)
    {
        collecting_ = true;
        text_.clear();
        textLimit_ = limit;
    }

    void start()
    {
        // The depth test runs before the push, so path_ never holds more than kMaxMusicXmlDepth
        // tags.
        if (int(path_.size()) >= kMaxMusicXmlDepth) {
            fail(ImportProblem::MusicXmlUnsupported,
                 QStringLiteral("its elements nest deeper than %1 levels").arg(kMaxMusicXmlDepth));
            return;
        }
        const QStringView name = xml_.name();
        if (path_.empty()) {
            rootSeen_ = true;
            if (name == u"score-timewise")
                fail(ImportProblem::MusicXmlUnsupported,
                     QStringLiteral("it is a timewise score; only partwise scores are read"));
            else if (name != u"score-partwise")
                fail(ImportProblem::NotMusicXml,
                     QStringLiteral("it is not MusicXML: its first element is <%1>, not "
                                    "<score-partwise>")
                         .arg(name.left(kMaxLeafText)));
            // The root is pushed as Other whatever its name, so it never matches a tag in a path
            // check, and path_ size 2 means a direct child of the root.
            path_.push_back(Tag::Other);
            return;
        }
        const Tag tag = tagOf(name);
        path_.push_back(tag);
        collecting_ = false;
        // The attributes are taken only where they are looked at, and kept while they are: a
        // value is a view into them.
        QXmlStreamAttributes attributes;
        const auto attribute = [&](const char* which) {
            if (attributes.isEmpty())
                attributes = xml_.attributes();
            return attributes.value(QLatin1StringView(which));
        };
        switch (tag) {
        case Tag::WorkTitle:
        case Tag::MovementTitle:
            collect(kMaxTitleLength);
            break;
        case Tag::ScorePart:
            // Remembered so that the part-name ending inside this score-part is filed under its
            // id.
            if (in({Tag::PartList, Tag::ScorePart}))
                scorePartId_ = attribute("id").toString().left(kMaxLeafText);
            break;
        case Tag::PartName:
            collect(kMaxTitleLength);
            break;
        case Tag::Part:
            // Only parts directly under the root begin a part.
            if (path_.size() == 2)
                startPart(attribute("id"));
            break;
        case Tag::Measure:
            // A measure begins where the previous one ended, as set when that measure closed in
            // end().
            position_ = measureStart_;
            measureEnd_ = measureStart_;
            break;
        case Tag::Note:
            note_ = NoteFields{};
            break;
        case Tag::Grace:
            note_.grace = true;
            break;
        case Tag::Chord:
            note_.chord = true;
            break;
        case Tag::Cue:
        case Tag::Rest:
        case Tag::Unpitched:
            // Only a direct child of note makes it silent; a rest element anywhere else does
            // nothing.
            if (in({Tag::Note, tag}))
                note_.silent = true;
            break;
        case Tag::Tie:
        case Tag::Tied:
            if (in({Tag::Note, Tag::Tie}) || in({Tag::Note, Tag::Notations, Tag::Tied})) {
                const QStringView type = attribute("type");
                note_.tieStop = note_.tieStop || type == u"stop" || type == u"continue";
                note_.tieStart = note_.tieStart || type == u"start" || type == u"continue";
            }
            break;
        case Tag::Dot:
            if (in({Tag::Note, Tag::Dot}))
                note_.dots = std::min(note_.dots + 1, kMaxDots);
            break;
        case Tag::BeatUnitDot:
            // Counts every beat-unit-dot within the direction, whichever beat unit it follows.
            tempo_.beatUnitDots = std::min(tempo_.beatUnitDots + 1, kMaxDots);
            break;
        case Tag::Direction:
            // Each direction starts with no tempo, so a sound or metronome from an earlier
            // direction cannot carry over.
            tempo_ = TempoFields{};
            break;
        case Tag::Sound:
            // A sound directly in a measure sets the tempo at once; one inside a direction waits
            // for endDirection, where it beats the metronome mark.
            if (const auto bpm = positive(attribute("tempo")); bpm && *bpm <= kMaxBpm) {
                if (in({Tag::Measure, Tag::Sound}))
                    addTempo(*bpm);
                else
                    tempo_.sound = bpm;
            }
            break;
        case Tag::MiscellaneousField:
            // Collected only under the one field name; end() turns its text into melodyQuarters_.
            if (attribute("name") == QLatin1StringView(kMelodyLengthField))
                collect();
            break;
        case Tag::Step:
        case Tag::Alter:
        case Tag::Octave:
        case Tag::Duration:
        case Tag::Voice:
        case Tag::Type:
        case Tag::ActualNotes:
        case Tag::NormalNotes:
        case Tag::Divisions:
        case Tag::BeatUnit:
        case Tag::PerMinute:
            // Collected wherever they occur; end() decides by path what each one means, or ignores
            // it.
            collect();
            break;
        default:
            break;
        }
    }

    // Dispatches by the ending tag and its path before popping it, so in() still sees the element
    // that ends.
    void end()
    {
        if (path_.empty())
            return;
        const Tag tag = path_.back();
        // Empty unless this element's own text was collected.
        const QString text = collecting_ ? text_.trimmed() : QString();
        collecting_ = false;
        if (tag == Tag::WorkTitle && in({Tag::Work, Tag::WorkTitle}))
            workTitle_ = text;
        else if (tag == Tag::MovementTitle && path_.size() == 2)
            movementTitle_ = text;
        else if (tag == Tag::PartName && in({Tag::ScorePart, Tag::PartName}))
            partNames_.insert_or_assign(scorePartId_, text);
        else if (tag == Tag::Divisions && in({Tag::Attributes, Tag::Divisions}))
            setDivisions(text);
        else if (in({Tag::Note, tag}))
            noteField(tag, text);
        else if (in({Tag::Note, Tag::Pitch, tag}))
            pitchField(tag, text);
        else if ((tag == Tag::ActualNotes || tag == Tag::NormalNotes) && in({Tag::TimeModification, tag}))
            tupletField(tag, text);
        else if (tag == Tag::Note && in({Tag::Measure, Tag::Note}))
            endNote();
        else if (tag == Tag::Duration
                 && (in({Tag::Backup, Tag::Duration}) || in({Tag::Forward, Tag::Duration})))
            moveDuration_ = positive(text);
        else if ((tag == Tag::Backup || tag == Tag::Forward) && in({Tag::Measure, tag}))
            move(tag == Tag::Backup ? -1 : 1);
        else if (tag == Tag::BeatUnit && in({Tag::Metronome, Tag::BeatUnit}))
            tempo_.beatUnit = tempo_.beatUnit ? tempo_.beatUnit : typeQuarters(text);
        else if (tag == Tag::PerMinute && in({Tag::Metronome, Tag::PerMinute}))
            tempo_.perMinute = leadingNumber(text);
        else if (tag == Tag::Direction && in({Tag::Measure, Tag::Direction}))
            endDirection();
        else if (tag == Tag::Measure && in({Tag::Part, Tag::Measure}))
            measureStart_ = std::max(measureEnd_, position_);
        else if (tag == Tag::Part && path_.size() == 2)
            score_.partEnds.push_back(measureStart_);
        else if (tag == Tag::MiscellaneousField && !text.isEmpty())
            melodyQuarters_ = positive(text);
        // Popped last, after every branch above has checked the path with this element still on
        // it.
        path_.pop_back();
    }

    void noteField(Tag tag, const QString& text)
    {
        switch (tag) {
        case Tag::Duration:
            // A note's duration must be a positive number; a missing one is allowed and noteTicks
            // falls back to the type.
            note_.duration = positive(text);
            if (!note_.duration)
                damaged(QStringLiteral("a note's duration \"%1\" is no positive number").arg(text));
            break;
        case Tag::Voice:
            note_.voice = text;
            break;
        case Tag::Type:
            note_.type = typeQuarters(text);
            break;
        default:
            break;
        }
    }

    // Step must be a single letter A to G, alter within ±12 semitones, fractions allowed (rounded
    // in endNote), octave 0 to 9; any other text damages the score.
    void pitchField(Tag tag, const QString& text)
    {
        if (tag == Tag::Step) {
            if (text.size() == 1 && text[0] >= u'A' && text[0] <= u'G')
                note_.step = text[0];
            else
                damaged(QStringLiteral("a pitch's step \"%1\" is none of A to G").arg(text));
        } else if (tag == Tag::Alter) {
            bool ok = false;
            note_.alter = text.toDouble(&ok);
            if (!ok || !std::isfinite(note_.alter) || std::abs(note_.alter) > 12)
                damaged(QStringLiteral("a pitch's alter \"%1\" is no number of semitones").arg(text));
        } else if (tag == Tag::Octave) {
            bool ok = false;
            note_.octave = text.toInt(&ok);
            if (!ok || *note_.octave < 0 || *note_.octave > 9)
                damaged(QStringLiteral("a pitch's octave \"%1\" is none of 0 to 9").arg(text));
        }
    }

    void tupletField(Tag tag, const QString& text)
    {
        const auto count = positive(text);
        // A count must be whole and within kMaxTicksPerQuarter, so noteTicks multiplies only
        // bounded integers.
        if (!count || *count != std::floor(*count) || *count > kMaxTicksPerQuarter) {
            damaged(QStringLiteral("a tuplet's count \"%1\" is no whole number").arg(text));
            return;
        }
        (tag == Tag::ActualNotes ? note_.actualNotes : note_.normalNotes) = std::int64_t(*count);
    }

    void startPart(QStringView id)
    {
        ++parts_;
        const auto name = partNames_.find(id.toString());
        // The name comes from the part-list entry with the same id, or failing that the id itself.
        score_.partNames.push_back(name != partNames_.end() ? name->second
                                                            : id.left(kMaxLeafText).toString());
        // Each part restarts at tick 0 with divisions of 1; tpq_ is not reset, so every part
        // shares one tick size.
        divisions_ = 1;
        position_ = measureStart_ = measureEnd_ = lastStart_ = 0;
    }

    void setDivisions(const QString& text)
    {
        const auto divisions = positive(text);
        if (!divisions) {
            damaged(QStringLiteral("the divisions \"%1\" are no positive number").arg(text));
            return;
        }
        divisions_ = *divisions;
        // Fractional divisions are taken but cannot be made exact: their durations round to the
        // nearest tick.
        if (divisions_ == std::floor(divisions_))
            keepExact(std::int64_t(divisions_));
    }

    //! Makes a tick of 1/`denominator` quarter note a whole number of ticks, where the ticks a
    //! quarter can grow that far: every tick read so far is multiplied along.
    void keepExact(std::int64_t denominator)
    {
        // Example: tpq_ 4 and denominator 6 give lcm 12 and factor 3, so every tick read so far is
        // tripled. Past the cap nothing changes and later lengths round instead.
        const std::int64_t ticks = std::lcm(tpq_, denominator);
        if (ticks == tpq_ || ticks > kMaxTicksPerQuarter)
            return;
        const std::int64_t factor = ticks / tpq_;
        tpq_ = ticks;
        for (MusicXmlVoiceNotes& voice : score_.voices)
            for (TuneNote& note : voice.notes) {
                note.start *= factor;
                note.end *= factor;
            }
        for (TempoChange& tempo : tempos_)
            tempo.tick *= factor;
        for (std::int64_t& end : score_.partEnds)
            end *= factor;
        position_ *= factor;
        measureStart_ *= factor;
        measureEnd_ *= factor;
        lastStart_ *= factor;
    }

    std::int64_t ticksOfDivisions(double duration) const
    {
        // Divisions 480, tpq_ 960 and duration 240 give 240 × 960 / 480 = 480 ticks.
        return std::llround(duration * double(tpq_) / divisions_);
    }

    //! A position within the score's bounds, or a failure.
    bool reach(std::int64_t tick)
    {
        // The bound scales with tpq_, so it always means kMaxQuarters quarter notes, whatever the
        // tick size.
        if (tick <= kMaxQuarters * tpq_)
            return true;
        damaged(QStringLiteral("the music goes on past %1 quarter notes").arg(number(kMaxQuarters)));
        return false;
    }

    void advanceTo(std::int64_t tick)
    {
        // A backup never reaches before the measure's start: it stops there.
        position_ = std::max(tick, measureStart_);
        // measureEnd_ keeps the furthest point, so backing up to write another voice does not
        // shorten the measure.
        measureEnd_ = std::max(measureEnd_, position_);
    }

    void move(int direction)
    {
        if (!moveDuration_) {
            damaged(QStringLiteral("a backup or forward without a positive duration"));
            return;
        }
        // Backup moves by −1 times the duration, forward by +1.
        const std::int64_t to = position_ + direction * ticksOfDivisions(*moveDuration_);
        moveDuration_.reset();
        if (reach(to))
            advanceTo(to);
    }

    //! The note's length in ticks: its duration, or where it has none, its type with its dots
    //! and tuplet.
    std::int64_t noteTicks()
    {
        // The duration is preferred; the type is used only when there is none, and a note with
        // neither takes no time.
        if (note_.duration)
            return ticksOfDivisions(*note_.duration);
        if (!note_.type)
            return 0;
        Fraction quarters = *note_.type;
        // d dots multiply by (2^(d+1) − 1) / 2^d, and the tuplet by normal / actual. A triplet
        // eighth: 1 × 1 × 2 over 2 × 1 × 3 is 2/6, reduced to 1/3, so tpq_ becomes a multiple of
        // 3.
        quarters.numerator *= (std::int64_t(2) << note_.dots) - 1;
        quarters.denominator *= (std::int64_t(1) << note_.dots) * note_.actualNotes;
        quarters.numerator *= note_.normalNotes;
        const std::int64_t common = std::gcd(quarters.numerator, quarters.denominator);
        keepExact(quarters.denominator / common);
        return std::llround(double(quarters.numerator) * double(tpq_) / double(quarters.denominator));
    }

    std::size_t voiceOf(const QString& name)
    {
        // Voices are keyed by part and voice name, so voice "1" in two parts makes two voices.
        const auto key = std::pair(parts_, name);
        auto found = voiceIndex_.find(key);
        if (found == voiceIndex_.end()) {
            found = voiceIndex_.emplace(key, score_.voices.size()).first;
            score_.voices.push_back({MusicXmlVoice{parts_, name, 0}, {}, 127, 0, false});
            // openTies_ runs parallel to score_.voices: the new voice's index is also its tie
            // map's.
            openTies_.emplace_back();
        }
        return found->second;
    }

    void endNote()
    {
        // Grace notes take no time of their own.
        if (note_.grace || failure_)
            return;
        const std::int64_t length = noteTicks();
        // A chord note starts with the previous non-chord note and leaves position_ where that
        // note put it.
        const std::int64_t start = note_.chord ? lastStart_ : position_;
        // Checked before anything moves: a note past the bound damages the score and adds nothing.
        if (!reach(start + length))
            return;
        if (!note_.chord) {
            lastStart_ = position_;
            advanceTo(position_ + length);
        }
        // Rests, unpitched and cue notes, and zero-length notes, have already moved time; they add
        // no note.
        if (note_.silent || length == 0)
            return;
        if (!note_.step || !note_.octave) {
            damaged(QStringLiteral("a note has neither a pitch nor a rest"));
            return;
        }
        const QString voiceName = note_.voice.isEmpty() ? QStringLiteral("1") : note_.voice;
        // Counts the voices of all parts together; only a new voice beyond the limit fails the
        // read.
        if (voiceIndex_.size() >= std::size_t(kMaxMusicXmlVoices)
            && !voiceIndex_.contains(std::pair(parts_, voiceName))) {
            fail(ImportProblem::MusicXmlUnsupported,
                 QStringLiteral("it has more than %1 voices").arg(kMaxMusicXmlVoices));
            return;
        }
        // Example: B♯9 gives (9 + 1) × 12 + 11 + 1 = 132, clamped to 127.
        const int midiNote = std::clamp((*note_.octave + 1) * 12
                                            + kStepSemitones[note_.step->unicode() - u'A']
                                            + int(std::lround(note_.alter)),
                                        0, 127);
        const std::size_t index = voiceOf(voiceName);
        MusicXmlVoiceNotes& voice = score_.voices[index];
        auto& ties = openTies_[index];
        // A tied note goes on sounding: the note it continues only ends later. A tick either
        // way is a rounding of a duration in fractions of a division.
        if (note_.tieStop) {
            // A tie stop extends the open note of the same pitch only if that note ends within a
            // tick of this start; otherwise the note is placed as a new one.
            if (const auto open = ties.find(midiNote);
                open != ties.end() && std::abs(voice.notes[open->second].end - start) <= 1) {
                voice.notes[open->second].end = start + length;
                // A "continue" keeps the tie open for the next note.
                if (!note_.tieStart)
                    ties.erase(open);
                return;
            }
        }
        // Note starts: chord notes in the same voice at the same tick count once; the starting
        // tick of −1 never matches a real start.
        if (!note_.chord || lastVoiceStart_ != std::pair(index, start))
            ++voice.voice.notes;
        lastVoiceStart_ = std::pair(index, start);
        // Past kMaxLineNotes, notes are counted but not stored and restUnread records the loss.
        const bool kept = voice.voice.notes <= kMaxLineNotes;
        voice.restUnread = voice.restUnread || !kept;
        if (!kept)
            return;
        voice.lowest = std::min(voice.lowest, midiNote);
        voice.highest = std::max(voice.highest, midiNote);
        voice.notes.push_back({start, start + length, midiNote});
        if (note_.tieStart)
            ties.insert_or_assign(midiNote, voice.notes.size() - 1);
        else
            ties.erase(midiNote);
    }

    // The tempo takes effect at the current position, in the current tick size; keepExact rescales
    // it later if tpq_ grows.
    void addTempo(double bpm) { tempos_.push_back({position_, bpm}); }

    void endDirection()
    {
        if (tempo_.sound) {
            addTempo(*tempo_.sound);
        } else if (tempo_.beatUnit && tempo_.perMinute) {
            // Beat unit in quarters times the dot factor: a dotted quarter at 60 gives 1 × (2 −
            // 0.5) = 1.5, so 90 quarters a minute.
            const double beat = double(tempo_.beatUnit->numerator) / double(tempo_.beatUnit->denominator)
                * (2 - std::ldexp(1.0, -tempo_.beatUnitDots));
            if (const double bpm = *tempo_.perMinute * beat; bpm > 0 && bpm <= kMaxBpm)
                addTempo(bpm);
        }
    }

    MusicXmlScore finish()
    {
        // Reached only without a read error; input with no element at all is not a score.
        if (!rootSeen_) {
            fail(ImportProblem::NotMusicXml, QStringLiteral("it holds no XML element"));
            return {};
        }
        // The work title is preferred; the movement title stands in when it is missing or empty.
        score_.title = workTitle_.isEmpty() ? movementTitle_ : workTitle_;
        score_.ticksPerQuarter = int(tpq_);
        // A melody length beyond kMaxQuarters is ignored, leaving no melody end.
        if (melodyQuarters_ && *melodyQuarters_ <= double(kMaxQuarters))
            score_.melodyEnd = std::llround(*melodyQuarters_ * double(tpq_));
        // A stable sort keeps file order among tempos at the same tick, so the last of them in the
        // file wins below.
        std::ranges::stable_sort(tempos_, {}, &TempoChange::tick);
        score_.tempos = {{0, kDefaultBpm}};
        for (const TempoChange& tempo : tempos_) {
            if (tempo.tick == score_.tempos.back().tick)
                score_.tempos.back().bpm = tempo.bpm;
            else
                score_.tempos.push_back(tempo);
        }
        return std::move(score_);
    }

    QXmlStreamReader xml_;
    std::optional<ImportFailure> failure_;
    bool rootSeen_ = false;
    // The tags of the open elements, root first; start() pushes and end() pops one.
    std::vector<Tag> path_;
    bool collecting_ = false;
    QString text_;
    qsizetype textLimit_ = kMaxLeafText;

    MusicXmlScore score_;
    QString workTitle_;
    QString movementTitle_;
    QString scorePartId_;
    std::map<QString, QString> partNames_;
    int parts_ = 0;
    std::map<std::pair<int, QString>, std::size_t> voiceIndex_;
    // Each map points at the stored note a tie may extend, by MIDI pitch; entries are erased when
    // the tie ends.
    std::vector<std::map<int, std::size_t>> openTies_; // by voice: the note a tie goes on from, by pitch
    std::pair<std::size_t, std::int64_t> lastVoiceStart_{0, -1}; // the last note start: its voice and tick
    std::vector<TempoChange> tempos_;

    // Ticks per quarter for the whole score: only grows, by keepExact.
    std::int64_t tpq_ = 1;
    // Divisions of the current part, reset to 1 as each part starts.
    double divisions_ = 1;
    std::int64_t position_ = 0;
    std::int64_t measureStart_ = 0;
    // The furthest tick any note, forward or backup has reached in the current measure.
    std::int64_t measureEnd_ = 0;
    // The start of the last non-chord note, where the chord notes that follow it begin.
    std::int64_t lastStart_ = 0;
    std::optional<double> moveDuration_;
    std::optional<double> melodyQuarters_;
    NoteFields note_;
    TempoFields tempo_;
};

ImportFailure noSuchVoice(const QString& detail) { return {ImportProblem::NoSuchPart, detail}; }

} // namespace

// Recognized by the container's four signature bytes alone; anything else is read as plain XML.
bool isCompressedMusicXml(const QByteArray& bytes) { return bytes.startsWith("PK\x03\x04"); }

std::expected<MusicXmlScore, ImportFailure> readMusicXml(const QByteArray& bytes)
{
    if (isCompressedMusicXml(bytes)) {
        // The container yields the score's XML text, which is read as a plain file would be; the
        // size limit below applies only to plain files.
        const auto text = scoreOfContainer(bytes);
        if (!text)
            return std::unexpected(text.error());
        return ScoreReader(*text).read();
    }
    if (bytes.size() > kMaxMusicXmlBytes)
        return std::unexpected(
            ImportFailure{ImportProblem::TooLarge,
                          QStringLiteral("it is larger than %1 MiB").arg(kMaxMusicXmlBytes / (1024 * 1024))});
    return ScoreReader(bytes).read();
}

std::expected<MusicXmlVoice, ImportFailure> chooseMusicXmlVoice(const MusicXmlScore& score,
                                                                const MusicXmlChoice& choice)
{
    std::vector<MusicXmlVoice> voices;
    // Keeps voices matching every filter given: part number from 1, voice by its name as the score
    // writes it.
    for (const MusicXmlVoiceNotes& voice : score.voices)
        if ((!choice.part || voice.voice.part == *choice.part)
            && (!choice.voice || voice.voice.voice == *choice.voice))
            voices.push_back(voice.voice);
    if (voices.empty()) {
        // Without filters, an empty result means the score has no pitched notes at all.
        if (!choice.part && !choice.voice)
            return std::unexpected(
                ImportFailure{ImportProblem::MusicXmlNoNotes, QStringLiteral("it holds no notes")});
        const int parts = int(score.partNames.size());
        // A part number outside 1 to the part count is reported as missing; a part that exists but
        // has no matching notes gets the messages below.
        if (choice.part && (*choice.part < 1 || *choice.part > parts))
            return std::unexpected(noSuchVoice(QStringLiteral("there is no part %1: the score has %2")
                                                   .arg(number(*choice.part), number(parts))));
        const QString part = choice.part ? QStringLiteral("part %1").arg(*choice.part)
                                         : QStringLiteral("the score");
        return std::unexpected(noSuchVoice(
            choice.voice ? QStringLiteral("%1 holds no notes in voice %2").arg(part, *choice.voice)
                         : QStringLiteral("%1 holds no notes").arg(part)));
    }
    // max_element keeps the first of equals: the earliest voice in the file.
    return *std::ranges::max_element(voices, {}, &MusicXmlVoice::notes);
}

std::expected<MusicXmlLine, ImportFailure> musicXmlLine(const MusicXmlScore& score,
                                                        const MusicXmlChoice& choice)
{
    const auto chosen = chooseMusicXmlVoice(score, choice);
    if (!chosen)
        return std::unexpected(chosen.error());
    // The find cannot miss: the chosen voice was copied out of score.voices.
    const MusicXmlVoiceNotes& voice = *std::ranges::find(score.voices, *chosen, &MusicXmlVoiceNotes::voice);

    MusicXmlLineFacts facts;
    facts.parts = int(score.partNames.size());
    for (const MusicXmlVoiceNotes& other : score.voices)
        facts.voices.push_back(other.voice);
    facts.chosen = *chosen;
    // Valid: part numbers count from 1 and each part that starts appends a name.
    facts.partName = score.partNames[std::size_t(chosen->part - 1)];

    MelodyLine line = highestLine(voice.notes);
    facts.notesBeneath = line.notesBeneath;
    Tune tune;
    tune.title = score.title;
    tune.ticksPerQuarter = score.ticksPerQuarter;
    tune.tempos = score.tempos;
    // The last note of the line ends last, since highestLine cuts each note to the next one's
    // start.
    tune.end = line.notes.empty() ? 0 : line.notes.back().end;
    const auto part = std::size_t(chosen->part - 1);
    // A melody length extends the tune only if it lies past the last note and within the chosen
    // part: notes to 3840, melody end 4800, part end 7680 gives 4800; a melody end of 9000 leaves
    // 3840.
    if (score.melodyEnd && *score.melodyEnd > tune.end && part < score.partEnds.size()
        && *score.melodyEnd <= score.partEnds[part])
        tune.end = *score.melodyEnd;
    tune.notes = std::move(line.notes);
    tune.restUnread = voice.restUnread;
    return MusicXmlLine{std::move(tune), std::move(facts)};
}

} // namespace tw
