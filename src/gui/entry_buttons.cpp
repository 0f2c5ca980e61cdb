#include "gui/window_controls.h"

#include "core/editor/session.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/computer_keys.h"
#include "gui/focus_group.h"
#include "gui/picture_button.h"
#include "gui/place.h"
#include "gui/texts.h"

namespace tw::gui {

namespace {

//! The key as the list's pitch column names it, its octave spoken as `texts::kKeyNames` say.
QString keyName(int key)
{
    return lookup(texts::kKeyNames, key / 12).arg(lookup(PitchNames, key % 12).trimmed());
}

//! The name read aloud and the tooltip with the computer key after the button's own text.
void describe(PictureButton& button, const QString& name, const QString& tooltip, QKeyCombination keys)
{
    button.setAccessibleName(name);
    button.setToolTip(withKey(tooltip, keys));
}

QRect entryButtonPlace(const QRect& row, int index)
{
    return {row.topLeft() + QPoint(index * layout::kEntryButtonStep, 0), layout::kEntryButton};
}

//! The button's press and release, by its index.
void forward(PictureButton* button, int index, NoteEntry& entry, void (NoteEntry::*press)(int),
             void (NoteEntry::*release)(int))
{
    QObject::connect(button, &QAbstractButton::pressed, button,
                     [&entry, press, index] { (entry.*press)(index); });
    QObject::connect(button, &QAbstractButton::released, button,
                     [&entry, release, index] { (entry.*release)(index); });
}

} // namespace

void buildEntryButtons(QWidget& client, WindowWidgets& widgets)
{
    // White keys first, so the black keys lie on top of them as on a piano.
    for (const bool black : {false, true}) {
        for (int key = kFirstKey; key <= kLastKey; ++key) {
            if (isBlackKey(key) != black)
                continue;
            auto* button = place<PictureButton>(client, QStringLiteral("imgKey_%1").arg(key),
                                                art::keyRect(key).translated(layout::kKeyboard.topLeft()));
            button->setPixmap(art::keyPicture(key, false));
            describe(*button, keyName(key), keyName(key), keyOf(EntryGroup::Key, key));
            widgets.keys[std::size_t(key - kFirstKey)] = button;
        }
    }
    for (int i = 0; i < kLengthCount; ++i) {
        auto* button = place<PictureButton>(client, QStringLiteral("imgLen_%1").arg(i),
                                            entryButtonPlace(layout::kLengthRow, i));
        describe(*button, lookup(LengthTooltips, i), lookup(LengthTooltips, i), keyOf(EntryGroup::Length, i));
        button->setPixmap(art::lengthPicture(i, false));
        widgets.lengths[std::size_t(i)] = button;
    }
    for (int i = 0; i < kRestCount; ++i) {
        auto* button = place<PictureButton>(client, QStringLiteral("imgRest_%1").arg(i),
                                            entryButtonPlace(layout::kRestRow, i));
        describe(*button, lookup(RestTooltips, i), lookup(RestTooltips, i), keyOf(EntryGroup::Rest, i));
        button->setPixmap(art::restPicture(i, false));
        widgets.rests[std::size_t(i)] = button;
    }
    // Tab reaches the keyboard at its lowest key, and the arrows walk it by pitch.
    std::vector<PictureButton*> keys;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        keys.push_back(widgets.key(key));
    new FocusGroup(std::move(keys), &client);
    new FocusGroup({widgets.lengths.begin(), widgets.lengths.end()}, &client);
    new FocusGroup({widgets.rests.begin(), widgets.rests.end()}, &client);
}

void connectEntryButtons(const WindowWidgets& widgets, Session& session)
{
    NoteEntry& entry = session.entry;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        forward(widgets.key(key), key, entry, &NoteEntry::pressKey, &NoteEntry::releaseKey);
    for (int i = 0; i < kLengthCount; ++i)
        forward(widgets.lengths[std::size_t(i)], i, entry, &NoteEntry::pressLength,
                &NoteEntry::releaseLength);
    for (int i = 0; i < kRestCount; ++i)
        forward(widgets.rests[std::size_t(i)], i, entry, &NoteEntry::pressRest, &NoteEntry::releaseRest);
}

} // namespace tw::gui
