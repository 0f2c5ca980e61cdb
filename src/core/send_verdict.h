#pragma once
// The verdict on a send that listened to itself, as the transfer command finds
// it; the message catalogue turns it into what the user reads.

#include <optional>

namespace tw {

enum class SendOutcome {
    AllArrived,   //!< every row and the tempo, as sent
    NothingHeard, //!< no transfer signal at all
    TooQuiet,     //!< heard, but too weak for the chip
    Clipped,      //!< heard, but flattened at full scale, and wrong
    BrokeOff,     //!< the signal stopped, or the server stalled, at `row`
    RowsDiffer,   //!< rows from `row` on are not the ones sent
    TempoDiffers, //!< every row arrived, the tempo did not
    Unusable,     //!< the recording holds no sound: samples that are no numbers or far past
                  //!< full scale, so neither a level nor rows can be told
};

struct SendFigures {
    int rowsSent = 0;
    int rowsHeard = 0; //!< rows heard as sent, counted from the first
    double peakDbfs = 0;
    //! How far the carrier was from 2 kHz, in percent; nothing when no bursts were heard.
    std::optional<double> carrierErrorPercent;
};

struct SendVerdict {
    SendOutcome outcome = SendOutcome::NothingHeard;
    //! The score row where the signal broke off or the rows began to differ (row
    //! numbers as the list shows them).
    int row = 0;
    //! Broken off after the last row: in the end frame or the tempo.
    bool afterRows = false;
    SendFigures figures;
};

} // namespace tw
