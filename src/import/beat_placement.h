#pragma once
// The note starts of a line placed on the chip's sixteenths at one value factor.
//
// The grid follows the tune's own beats, in ticks, so nothing drifts however long the tune. A
// lone note or rest shorter than a sixteenth (a 32nd rest after a dotted quarter, a 32nd note
// in a ringtone) shifts every later start off the grid by the same amount: where the following
// starts agree on such a shift, the grid takes it over there, so one odd value moves only the
// interval it lies in. Starts that still lie between sixteenths are moved to the nearest free
// one, keeping their order: notes of a tuplet share the sixteenths of their beat as evenly as
// they allow, and a note is merged into the one before it only where no sixteenth is left.

#include "import/chip_fitting.h"
#include "import/note_onsets.h"

#include <cstdint>
#include <vector>

namespace tw {

struct BeatPlacement {
    ValueFactor factor;
    double sixteenthsPerTick = 0;
    //! Where `tick` lies in sixteenths at this factor, before the grid's shifts.
    double at(std::int64_t tick) const;
    std::vector<double> targets;         //!< each onset's place in sixteenths, on the grid it follows
    std::vector<std::int64_t> positions; //!< each onset's sixteenth; a merged one has its note's
    std::vector<bool> merged;            //!< merged into the note placed before it
    std::vector<double> phases;          //!< the grid's shift in sixteenths at each onset
    int shifts = 0;                      //!< places where the grid took over a shift of the tune
    double wholeShare = 1;               //!< of the intervals between beat starts, those of whole sixteenths
    int lostValues = 0;                  //!< beat notes merged, or whose interval is no chip length
};

//! At least this share of whole intervals makes a factor's grid the tune's own.
inline constexpr double kWholeShareOfOwnGrid = 0.95;

//! The onsets placed at `factor`.
BeatPlacement placeOnsets(const std::vector<NoteOnset>& onsets, int ticksPerQuarter, ValueFactor factor);

} // namespace tw
