#include "gui/sending_window.h"

#include "core/transfer/temp_wave_file.h"
#include "gui/texts.h"
#include "sound/pulse_wave_player.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace tw::gui {
namespace {

// A window that is never drawn (its owner minimised, a desktop that maps it
// late) must not hold the transfer back for longer than this.
constexpr int kFirstPaintLimitMs = 500;

} // namespace

SendingWindow::SendingWindow(QWidget* owner, std::function<bool()> play)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblSend(new QLabel(texts::kSendingText.translated(), this)),
      play_(std::move(play))
{
    setObjectName(QStringLiteral("frmSending"));
    setWindowTitle(texts::kSendingCaption.translated());
    lblSend->setObjectName(QStringLiteral("lblSend"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addWidget(lblSend);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SendingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing plays: a window restored from the task bar shows again. The
    // play waits for the event loop, so the window is up first.
    if (!std::exchange(loaded_, true))
        QMetaObject::invokeMethod(this, &SendingWindow::play, Qt::QueuedConnection);
}

void SendingWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    painted_ = true;
    if (paintWait_)
        paintWait_->quit();
}

void SendingWindow::closeEvent(QCloseEvent* event)
{
    if (!soundEnded_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SendingWindow::reject()
{
    if (soundEnded_)
        QDialog::reject();
}

void SendingWindow::play()
{
    waitUntilPainted();
    played_ = play_();
    soundEnded_ = true;
    // Closed from the event loop, as a close control would close it.
    QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

void SendingWindow::waitUntilPainted()
{
    if (painted_)
        return;
    QEventLoop wait;
    paintWait_ = &wait;
    QTimer::singleShot(kFirstPaintLimitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    paintWait_ = nullptr;
}

TransferServices::TransferServices(QWidget* window)
    : TransferServices(window, std::make_unique<PulseWavePlayer>())
{
}

TransferServices::TransferServices(QWidget* window, std::unique_ptr<WavePlayerPort> player)
    : window_(window),
      player_(std::move(player))
{
}

TransferServices::~TransferServices() = default;

std::optional<QString> TransferServices::tempFolder() const { return transferFolder(); }

bool TransferServices::showSendingWindowWhile(const std::function<bool()>& play)
{
    SendingWindow sending(window_, play);
    sending.exec();
    return sending.played();
}

std::expected<void, std::optional<ServerFault>> TransferServices::playWave(const QString& path)
{
    std::expected<void, PlayFailure> played;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { played = player_->play(path, {}); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (!played) {
        qWarning("Tunewright: the transfer signal was not played: %s", qUtf8Printable(played.error().reason));
        return std::unexpected(played.error().fault);
    }
    return {};
}

} // namespace tw::gui
