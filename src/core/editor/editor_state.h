#pragma once
// What the handlers keep between events: the document, whether playing or sending keeps the
// window busy, and the half-made note. The editor's owner holds it, as a window holds its
// model, and the editor works on it; the owner reads it through the editor.

#include "core/activity.h"
#include "core/score/document.h"
#include "core/score/note_entry.h"

namespace tw {

struct EditorState {
    Document document;
    Activity activity;
    EntryState entry;
};

} // namespace tw
