#pragma once
// The splash window `frmSplash`: the splash picture and the version, shown
// while the main window is made ready behind it. After two seconds its timer
// shows the main window and the splash closes; where the main window is still
// loading then, the splash stays until it is loaded.

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tw::gui {

class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    //! Starts `Timer1` and writes the version; `mainWindow` is shown when it fires.
    explicit SplashWindow(QWidget& mainWindow);

    //! The main window is not loaded yet: it is shown only after `mainWindowLoaded`.
    void awaitLoading() { loading_ = true; }
    void mainWindowLoaded();

private:
    void Timer1_Timer();
    //! Shows the main window and closes the splash once the time is up and nothing loads.
    void handOver();

    QWidget& main_;
    QLabel* lblVersion;
    QTimer Timer1;
    bool timeUp_ = false;
    bool loading_ = false;
};

} // namespace tw::gui
