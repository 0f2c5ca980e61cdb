#include "core/shell/lifecycle.h"

#include "core/message_catalogue.h"

namespace tw {

Lifecycle::Lifecycle(Document& document, const Activity& activity, NoteEntry& entry, ScoreEdits& edits,
                     NoteOutput& voice, const Ports& ports)
    : document_(document),
      activity_(activity),
      entry_(entry),
      edits_(edits),
      voice_(voice),
      ports_(ports)
{
}

void Lifecycle::load()
{
    // Without an output the editor runs on silent: playing stays unavailable and the keys
    // make no sound.
    if (const auto opened = voice_.open(); !opened)
        ports_.messages.tell(msg::soundDeviceAtStart(opened.error()), MessageIcon::Error);

    entry_.startOver();
    document_ = Document{};
    ports_.documentControls.setTitleText(document_.Title);
    edits_.resetDocument();
}

Closing Lifecycle::unload()
{
    // Playing and sending run nested event loops; the window must outlive them.
    if (!activity_.idle())
        return Closing::Refused;
    if (!document_.Saved && document_.EndRow > 1
        && ports_.messages.ask(msg::kExitQuestion) == MessageAnswer::Cancel)
        return Closing::Refused;
    voice_.close();
    ports_.window.endApplication();
    return Closing::Proceed;
}

void Lifecycle::newDocument()
{
    if (!document_.Saved && document_.EndRow > 1
        && ports_.messages.ask(msg::kDiscardQuestion) == MessageAnswer::Cancel)
        return;
    edits_.resetDocument();
    entry_.clearKeySelection();
    entry_.clearLengthSelection();
    document_.Saved = true;
    document_.Title = msg::kUntitled;
}

} // namespace tw
