#include "sound/rtmidi_input.h"

#include "core/message_catalogue.h"
#include "sound/alsa_log.h"

#include <RtMidi.h>
#include <jack/jack.h>

#include <QLoggingCategory>
#include <QRegularExpression>
#include <array>
#include <iostream>
#include <sstream>

Q_LOGGING_CATEGORY(lcRtMidi, "tunewright.sound.rtmidi", QtWarningMsg)
Q_LOGGING_CATEGORY(lcJack, "tunewright.sound.jack", QtWarningMsg)

namespace tw {

namespace {

struct ApiName {
    RtMidi::Api api;
    const char* name;
};
//! The MIDI systems of Linux that RtMidi may be built with, by the names the user sees.
constexpr std::array<ApiName, 2> Apis{{{RtMidi::LINUX_ALSA, "ALSA"}, {RtMidi::UNIX_JACK, "JACK"}}};

QString nameOf(RtMidi::Api api)
{
    for (const ApiName& known : Apis)
        if (known.api == api)
            return QLatin1String(known.name);
    return {};
}

constexpr int kFirstCardClient = 16;
constexpr int kFirstProgramClient = 128;
constexpr int kWatchIntervalMs = 500;
//! The client that only lists the ports keeps out of the way of the one that listens: JACK
//! would rename a second "Tunewright", and the virtual input with it.
const QString kListerName = QStringLiteral("Tunewright ports");

// JACK's messages come on whichever thread talks to the server.
void logJack(const char* message) { qCInfo(lcJack).noquote() << QString::fromLocal8Bit(message); }

// RtMidi writes why its MIDI system did not start to std::cerr, between blank lines, before it
// throws: the error callback can only be set on an object that did start. While one of these
// lives, what RtMidi writes goes to the Qt log instead, a line at a time.
class RtMidiReport {
public:
    RtMidiReport() : kept_(std::cerr.rdbuf(caught_.rdbuf())) {}
    ~RtMidiReport()
    {
        std::cerr.rdbuf(kept_);
        for (const QString& line : QString::fromStdString(caught_.str()).split(u'\n', Qt::SkipEmptyParts))
            qCInfo(lcRtMidi).noquote() << line;
    }
    RtMidiReport(const RtMidiReport&) = delete;
    RtMidiReport& operator=(const RtMidiReport&) = delete;

private:
    std::ostringstream caught_;
    std::streambuf* kept_;
};

} // namespace

bool isDeviceInput(const QString& api, const QString& name)
{
    if (api == QLatin1String("JACK"))
        return name.startsWith(QLatin1String("system:"));
    static const QRegularExpression address(QStringLiteral(" (\\d+):\\d+$"));
    const QRegularExpressionMatch match = address.match(name);
    if (api != QLatin1String("ALSA") || !match.hasMatch())
        return false;
    const int client = match.captured(1).toInt();
    return client >= kFirstCardClient && client < kFirstProgramClient;
}

//! RtMidi reports errors to a callback once one is set, instead of throwing or printing;
//! each call is judged by what the callback heard meanwhile.
struct RtMidiInput::Handle {
    //! An input of this system, or the reason there is none.
    static std::expected<std::unique_ptr<Handle>, QString> make(RtMidi::Api api, const QString& client)
    {
        auto handle = std::make_unique<Handle>();
        try {
            const RtMidiReport report;
            handle->in = std::make_unique<RtMidiIn>(api, client.toStdString());
        } catch (const RtMidiError& error) {
            return std::unexpected(QString::fromStdString(error.getMessage()));
        }
        handle->in->setErrorCallback(&Handle::heard, handle.get());
        return handle;
    }

    static void heard(RtMidiError::Type, const std::string& text, void* self)
    {
        static_cast<Handle*>(self)->error = QString::fromStdString(text);
    }

    //! The error reported since the last call, if any.
    std::optional<QString> takeError() { return std::exchange(error, std::nullopt); }

    //! The names of its ports now; nothing when the system does not answer.
    std::optional<std::vector<QString>> portNames()
    {
        takeError();
        const unsigned count = in->getPortCount();
        std::vector<QString> names;
        for (unsigned i = 0; i < count; ++i)
            names.push_back(QString::fromStdString(in->getPortName(i)));
        if (takeError())
            return std::nullopt;
        return names;
    }

    std::optional<QString> error;
    //! Last, so it ends before what its callbacks reach.
    std::unique_ptr<RtMidiIn> in;
};

RtMidiInput::RtMidiInput()
{
    // Where no JACK server runs (most desktops), each look for one would print half a dozen
    // lines of libjack's, and a machine without an ALSA sequencer gets the ALSA library's: that
    // neither is there is all we need to know, and RtMidi tells us. Their lines go to the log.
    jack_set_error_function(logJack);
    jack_set_info_function(logJack);
    alsalog::route();
    watch_.setInterval(kWatchIntervalMs);
    QObject::connect(&watch_, &QTimer::timeout, &context_, [this] { watch(); });
}

RtMidiInput::~RtMidiInput() { close(); }

RtMidiInput::Handle* RtMidiInput::lister(const QString& api)
{
    auto& handle = listers_[api];
    if (!handle) {
        for (const ApiName& known : Apis)
            if (api == QLatin1String(known.name))
                handle = Handle::make(known.api, kListerName).value_or(nullptr);
    }
    return handle.get();
}

std::vector<MidiInput> RtMidiInput::inputs()
{
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<MidiInput> found;
    for (const RtMidi::Api api : compiled) {
        const QString apiName = nameOf(api);
        Handle* handle = apiName.isEmpty() ? nullptr : lister(apiName);
        const auto names = handle ? handle->portNames() : std::nullopt;
        if (!names) {
            // Not running now (no JACK server, no sequencer): asked afresh next time.
            listers_.erase(apiName);
            continue;
        }
        for (const QString& name : *names)
            found.push_back({apiName, name, MidiInput::Kind::Port, isDeviceInput(apiName, name)});
        found.push_back({apiName, kClientName, MidiInput::Kind::Virtual, false});
    }
    return found;
}

std::expected<void, QString> RtMidiInput::open(const MidiInput& input)
{
    close();
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    for (const ApiName& known : Apis)
        if (input.api == QLatin1String(known.name))
            api = known.api;
    auto handle = Handle::make(api, kClientName);
    if (!handle)
        return std::unexpected(handle.error());
    RtMidiIn& in = *(*handle)->in;
    in.setCallback([](double, std::vector<unsigned char>* bytes,
                      void* self) { static_cast<RtMidiInput*>(self)->received(decodeKeyMessage(*bytes)); },
                   this);
    if (input.kind == MidiInput::Kind::Virtual) {
        in.openVirtualPort(kClientName.toStdString());
    } else {
        const auto names = (*handle)->portNames();
        const auto at = names ? std::ranges::find(*names, input.name)
                              : std::vector<QString>::const_iterator{};
        if (!names || at == names->end())
            return std::unexpected(msg::kMidiInputMissing);
        in.openPort(unsigned(at - names->begin()), kClientName.toStdString());
    }
    if (const std::optional<QString> error = (*handle)->takeError())
        return std::unexpected(*error);
    input_ = std::move(*handle);
    open_ = input;
    watch_.start();
    return {};
}

void RtMidiInput::close()
{
    watch_.stop();
    // Its thread stops here; nothing is queued after this.
    input_.reset();
    open_.reset();
    while (queue_.pop()) {}
    queue_.takeLost();
}

// On RtMidi's thread.
void RtMidiInput::received(const KeyMessage& message)
{
    if (message.kind == KeyMessage::Kind::Ignore)
        return;
    if (queue_.push(message))
        QMetaObject::invokeMethod(
            &context_, [this] { drain(); }, Qt::QueuedConnection);
}

void RtMidiInput::drain()
{
    for (std::size_t i = 0; i < KeyMessageQueue::kCapacity; ++i) {
        // One at a time: a handler may run a nested event loop that drains too.
        const std::optional<KeyMessage> message = queue_.pop();
        if (!message)
            break;
        if (listener_)
            listener_->received(*message);
        if (i + 1 == KeyMessageQueue::kCapacity)
            // More came meanwhile: the rest on the next turn, after the window's own events.
            QMetaObject::invokeMethod(
                &context_, [this] { drain(); }, Qt::QueuedConnection);
    }
    if (queue_.takeLost() && listener_)
        listener_->messagesLost();
}

void RtMidiInput::watch()
{
    if (!open_ || open_->kind == MidiInput::Kind::Virtual)
        return;
    Handle* handle = lister(open_->api);
    const auto names = handle ? handle->portNames() : std::nullopt;
    if (names && std::ranges::find(*names, open_->name) != names->end())
        return;
    if (!names)
        listers_.erase(open_->api);
    close();
    if (listener_)
        listener_->inputGone();
}

} // namespace tw
