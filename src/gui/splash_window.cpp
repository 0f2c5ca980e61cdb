/*
 * Lays the splash out over its picture, centred on the primary screen, and runs the hand-over to
 * the main window. Two events race, the single-shot timer and the main window's load, and each
 * calls handOver, which acts only once both are settled, so whichever comes last shows the main
 * window and closes the splash.
 */
#include "gui/splash_window.h"

#include "core/message.h"
#include "gui/art/artwork.h"
#include "gui/art/fonts.h"
#include "gui/texts.h"
#include "tunewright/version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tw::gui {

namespace {

constexpr int kSplashMs = 2000;
// The version sits in the plain strip the picture leaves at its bottom, clear of its right edge.
constexpr int kVersionMargin = 12;
constexpr int kSubtitlePixels = 14;
const QColor kSubtitleInk{0x6e, 0x45, 0x28};

} // namespace

SplashWindow::SplashWindow(QWidget& mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      main_(mainWindow),
      Timer1(this)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(kAppTitle);

    const QPixmap picture = art::splash();
    // Fixed to the picture's device-independent size, so the image label set to rect() below fills
    // the window exactly on a scaled screen.
    setFixedSize(picture.deviceIndependentSize().toSize());
    // A splash has no frame for a window manager to place; it sits in the middle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* image = new QLabel(this);
    image->setPixmap(picture);
    image->setGeometry(rect());

    auto* subtitle = new QLabel(texts::kSplashSubtitle.translated(), this);
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    subtitle->setFont(art::captionFont(kSubtitlePixels));
    QPalette ink = subtitle->palette();
    ink.setColor(QPalette::WindowText, kSubtitleInk);
    subtitle->setPalette(ink);
    subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    subtitle->setGeometry(art::splashSubtitleArea());

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    Timer1.start(kSplashMs);

    lblVersion = new QLabel(QLatin1String(kVersionText), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the right edge moves in, so the right-aligned version ends 12 pixels short of the
    // picture's edge.
    lblVersion->setGeometry(art::splashVersionArea().adjusted(0, 0, -kVersionMargin, 0));
}

void SplashWindow::Timer1_Timer()
{
    Timer1.stop();
    timeUp_ = true;
    handOver();
}

void SplashWindow::mainWindowLoaded()
{
    loading_ = false;
    handOver();
}

void SplashWindow::handOver()
{
    // Without awaitLoading, loading_ stays false and the timer alone decides; with it, a load
    // ending before the two seconds waits for the timer.
    if (!timeUp_ || loading_)
        return;
    main_.show();
    close();
}

} // namespace tw::gui
