#include "codecs/notation/notated_bars.h"

#include "codecs/score/row_timing.h"

#include <map>

namespace tw {
namespace {

struct ValueLength {
    int sixteenths;
    NoteValue value;
};
//! Every value a row can have, longest first.
constexpr ValueLength kValues[]{{16, {NoteType::Whole, false}},  {12, {NoteType::Half, true}},
                                {8, {NoteType::Half, false}},    {6, {NoteType::Quarter, true}},
                                {4, {NoteType::Quarter, false}}, {3, {NoteType::Eighth, true}},
                                {2, {NoteType::Eighth, false}},  {1, {NoteType::Sixteenth, false}}};

//! The values of the length buttons, by length index.
constexpr std::array<NoteValue, kLengthCount> kLengthValues{{{NoteType::Sixteenth, false},
                                                             {NoteType::Eighth, false},
                                                             {NoteType::Eighth, true},
                                                             {NoteType::Quarter, false},
                                                             {NoteType::Quarter, true},
                                                             {NoteType::Half, false},
                                                             {NoteType::Half, true},
                                                             {NoteType::Whole, false}}};
//! The values of the rest buttons, by rest index.
constexpr std::array<NoteValue, kRestCount> kRestValues{{{NoteType::Sixteenth, false},
                                                         {NoteType::Eighth, false},
                                                         {NoteType::Quarter, false},
                                                         {NoteType::Half, false},
                                                         {NoteType::Whole, false}}};

std::optional<NoteValue> valueOf(int sixteenths)
{
    for (const ValueLength& value : kValues)
        if (value.sixteenths == sixteenths)
            return value.value;
    return std::nullopt;
}

NoteValue longestWithin(int sixteenths)
{
    for (const ValueLength& value : kValues)
        if (value.sixteenths <= sixteenths)
            return value.value;
    return kValues[std::size(kValues) - 1].value;
}

struct Piece {
    int at;
    NoteValue value;
};

//! The longest power-of-two value within `sixteenths` that starts on a multiple of itself
//! from `at`: a rest or a piece laid this way shows every beat it reaches.
int alignedSize(int at, int sixteenths)
{
    int size = kBarSixteenths;
    while (at % size != 0 || size > sixteenths)
        size /= 2;
    return size;
}

//! The values that fill [from, to) of one bar with pieces of a row split at a bar line. A piece
//! that begins at the bar line takes the longest values first, so the bar opens on the beat; a
//! note's piece that ends at the bar line takes a value of its own where it starts on a beat.
//! Otherwise the piece takes the halves of the beats it reaches. Rests are never dotted, so
//! the beats stay visible in silence too.
void appendPieces(std::vector<Piece>& pieces, int from, int to, bool rest)
{
    if (from == 0 && !rest) {
        for (int at = from; at < to;) {
            const NoteValue value = longestWithin(to - at);
            pieces.push_back({at, value});
            at += value.sixteenths();
        }
        return;
    }
    if (const auto value = valueOf(to - from); value && !rest && from % kBeatSixteenths == 0) {
        pieces.push_back({from, *value});
        return;
    }
    for (int at = from; at < to;) {
        const int size = alignedSize(at, to - at);
        pieces.push_back({at, *valueOf(size)});
        at += size;
    }
}

//! A sharp or natural where the bar has not yet made the note's line or space so; a note tied
//! over from the last bar shows none and leaves the bar as it was for the notes after it.
void markAccidentals(NotatedBar& bar)
{
    std::map<int, int> alterations; // by staff step; natural until the bar says otherwise
    for (NotatedEvent& event : bar.events) {
        if (event.isRest() || event.tiedFromPrevious)
            continue;
        const Pitch pitch = pitchOfKey(*event.key);
        int& current = alterations[pitch.staffStep()];
        if (pitch.alter != current)
            event.accidental = pitch.alter > 0 ? Accidental::Sharp : Accidental::Natural;
        current = pitch.alter;
    }
}

bool isBeamable(const NotatedEvent& event)
{
    const bool shortValue = event.value.type == NoteType::Eighth || event.value.type == NoteType::Sixteenth;
    return !event.isRest() && shortValue && event.at / kBeatSixteenths == (event.end() - 1) / kBeatSixteenths;
}

void beamGroup(std::span<NotatedEvent> group)
{
    if (group.size() < 2)
        return;
    const auto isSixteenth = [&](std::size_t i) { return group[i].value.type == NoteType::Sixteenth; };
    for (std::size_t i = 0; i < group.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == group.size();
        group[i].beams[0] = first ? Beam::Begin : last ? Beam::End : Beam::Continue;
        if (!isSixteenth(i))
            continue;
        const bool before = !first && isSixteenth(i - 1);
        const bool after = !last && isSixteenth(i + 1);
        group[i].beams[1] = before && after ? Beam::Continue
            : before                        ? Beam::End
            : after                         ? Beam::Begin
            : first                         ? Beam::ForwardHook
                                            : Beam::BackwardHook;
    }
}

//! Eighths and sixteenths that follow each other within one beat share a beam.
void markBeams(NotatedBar& bar)
{
    auto& events = bar.events;
    for (std::size_t from = 0; from < events.size();) {
        if (!isBeamable(events[from])) {
            ++from;
            continue;
        }
        const int beat = events[from].at / kBeatSixteenths;
        std::size_t to = from + 1;
        while (to < events.size() && isBeamable(events[to]) && events[to].at / kBeatSixteenths == beat)
            ++to;
        beamGroup(std::span(events).subspan(from, to - from));
        from = to;
    }
}

} // namespace

int NoteValue::sixteenths() const
{
    const int plain = 1 << int(type);
    return dotted ? plain * 3 / 2 : plain;
}

NoteValue noteValueOfLength(int length) { return kLengthValues.at(std::size_t(length)); }

std::vector<NotatedBar> notatedBars(std::span<const RowCode> rows)
{
    std::vector<NotatedBar> bars;
    int position = 0; // sixteenths from the melody's start
    const auto addPieces = [&](int from, int to, std::optional<int> key, int row) {
        std::vector<Piece> pieces;
        for (int at = from; at < to;) {
            const int barStart = at / kBarSixteenths * kBarSixteenths;
            const int pieceEnd = std::min(to, barStart + kBarSixteenths);
            if (bars.size() <= std::size_t(at / kBarSixteenths))
                bars.emplace_back();
            pieces.clear();
            appendPieces(pieces, at - barStart, pieceEnd - barStart, !key);
            for (const Piece& piece : pieces) {
                NotatedEvent event{piece.at, piece.value, key, row};
                event.tiedFromPrevious = key && barStart + piece.at > from;
                event.tiedToNext = key && barStart + piece.at + piece.value.sixteenths() < to;
                bars.back().events.push_back(event);
            }
            at = pieceEnd;
        }
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowCode code = rows[i];
        const int sixteenths = sixteenthsOf(code);
        if (sixteenths == 0)
            continue;
        const bool rest = isRestCode(code);
        const int row = int(i) + 1;
        const int barOffset = position % kBarSixteenths;
        const std::optional<int> key = rest ? std::nullopt : std::optional(keyOf(code));
        if (barOffset + sixteenths <= kBarSixteenths) {
            // A row within its bar is written as the value it was entered with.
            if (bars.size() <= std::size_t(position / kBarSixteenths))
                bars.emplace_back();
            const NoteValue value = rest ? kRestValues[std::size_t(lengthOf(code))]
                                         : kLengthValues[std::size_t(lengthOf(code))];
            bars.back().events.push_back({barOffset, value, key, row});
        } else {
            addPieces(position, position + sixteenths, key, row);
        }
        position += sixteenths;
    }
    // A melody of nothing that takes time is one bar's rest: a score has at least one bar.
    if (bars.empty())
        bars.push_back({{{0, {NoteType::Whole, false}, std::nullopt, 0}}});
    if (const int barOffset = position % kBarSixteenths; barOffset != 0) {
        std::vector<Piece> pieces;
        appendPieces(pieces, barOffset, kBarSixteenths, true);
        for (const Piece& piece : pieces)
            bars.back().events.push_back({piece.at, piece.value, std::nullopt, 0});
    }
    for (NotatedBar& bar : bars) {
        markAccidentals(bar);
        markBeams(bar);
    }
    return bars;
}

} // namespace tw
