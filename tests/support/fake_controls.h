#pragma once
// The main window's controls as a record: every enabled state, picture and
// text the session sets, and what a test reads back.
//
// It starts as the window layout leaves the controls before start-up: nothing
// pressed, the title empty, no tempo item (-1) and no start option chosen, so a
// test sees what start-up itself sets.
// Key, length and rest indices out of range throw.

#include "codecs/score/tables.h"
#include "core/ports.h"
#include "support/printers.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tw::test {

class FakeControls final : public EntryButtonsPort, public DocumentControlsPort, public WindowPort {
public:
    FakeControls()
    {
        keyEnabled_.fill(true);
        lengthEnabled_.fill(true);
        restEnabled_.fill(true);
    }

    // ---- The ports ----
    void showKeyPicture(int key, bool pressed) override { keyPressed_.at(keySlot(key)) = pressed; }
    void showLengthPicture(int i, bool pressed) override { lengthPressed_.at(std::size_t(i)) = pressed; }
    void showRestPicture(int i, bool pressed) override { restPressed_.at(std::size_t(i)) = pressed; }
    void setKeyEnabled(int key, bool enabled) override { keyEnabled_.at(keySlot(key)) = enabled; }
    void setLengthEnabled(int i, bool enabled) override { lengthEnabled_.at(std::size_t(i)) = enabled; }
    void setRestEnabled(int i, bool enabled) override { restEnabled_.at(std::size_t(i)) = enabled; }

    //! What the title box shows.
    QString titleText() const { return title_; }
    void setTitleText(const QString& text) override { title_ = text; }
    void setTitleEnabled(bool enabled) override { titleEnabled_ = enabled; }
    void noteAtTitle(const QString& text) override { titleNotes.push_back(text); }

    //! The tempo item the list shows.
    int tempoIndex() const { return tempo_; }
    void setTempoIndex(int index) override { tempo_ = index; }
    void setTempoEnabled(bool enabled) override { tempoEnabled_ = enabled; }

    void setPlayStart(PlayStart start) override { playStart_ = start; }
    //! The start option shown.
    std::optional<PlayStart> playStart() const { return playStart_; }

    void repaint() override { ++repaints_; }
    void endApplication() override { ++endApplicationCalls_; }

    // ---- What a test looks at ----
    bool isKeyPressed(int key) const { return keyPressed_.at(keySlot(key)); }
    bool isKeyEnabled(int key) const { return keyEnabled_.at(keySlot(key)); }
    bool isLengthPressed(int i) const { return lengthPressed_.at(std::size_t(i)); }
    bool isLengthEnabled(int i) const { return lengthEnabled_.at(std::size_t(i)); }
    bool isRestPressed(int i) const { return restPressed_.at(std::size_t(i)); }
    bool isRestEnabled(int i) const { return restEnabled_.at(std::size_t(i)); }
    //! The keys, length buttons and rest buttons drawn pressed, in index order.
    std::vector<int> pressedKeys() const { return pressed(keyPressed_, kFirstKey); }
    std::vector<int> pressedLengths() const { return pressed(lengthPressed_, 0); }
    std::vector<int> pressedRests() const { return pressed(restPressed_, 0); }

    bool isTitleEnabled() const { return titleEnabled_; }
    bool isTempoEnabled() const { return tempoEnabled_; }
    int repaintCount() const { return repaints_; }
    int endApplicationCount() const { return endApplicationCalls_; }

    std::vector<QString> titleNotes; //!< every note shown at the title box, in order

private:
    static std::size_t keySlot(int key)
    {
        return key < kFirstKey ? std::size_t(-1) : std::size_t(key - kFirstKey);
    }
    template <std::size_t N> static std::vector<int> pressed(const std::array<bool, N>& flags, int first)
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < N; ++i)
            if (flags[i])
                out.push_back(first + int(i));
        return out;
    }

    static constexpr std::size_t kKeys = kLastKey - kFirstKey + 1;

    std::array<bool, kKeys> keyPressed_{};
    std::array<bool, kKeys> keyEnabled_{};
    std::array<bool, kLengthCount> lengthPressed_{};
    std::array<bool, kLengthCount> lengthEnabled_{};
    std::array<bool, kRestCount> restPressed_{};
    std::array<bool, kRestCount> restEnabled_{};
    QString title_;
    bool titleEnabled_ = true;
    int tempo_ = -1;
    bool tempoEnabled_ = true;
    std::optional<PlayStart> playStart_;
    int repaints_ = 0;
    int endApplicationCalls_ = 0;
};

} // namespace tw::test
