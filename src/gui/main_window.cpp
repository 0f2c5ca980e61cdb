#include "gui/main_window.h"

#include "core/editor/session.h"
#include "core/score/midi_keyboard.h"
#include "gui/about_box.h"
#include "gui/animation_view.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/choice_dialog.h"
#include "gui/command_actions.h"
#include "gui/score_printer.h"
#include "gui/computer_keys.h"
#include "gui/controls_adapter.h"
#include "core/event_loop_clock.h"
#include "gui/file_dialogs.h"
#include "gui/focus_mark.h"
#include "gui/help_services.h"
#include "gui/listen_menu.h"
#include "gui/menu_bar.h"
#include "gui/midi_input_menu.h"
#include "gui/midi_keys.h"
#include "gui/message_boxes.h"
#include "gui/score_list_adapter.h"
#include "gui/score_list_widget.h"
#include "gui/sending_window.h"
#include "gui/silent_midi_out.h"
#include "gui/window_controls.h"
#include "sound/pulse_line_recorder.h"
#include "sound/pulse_route_check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShowEvent>
#include <QTimer>

namespace tw::gui {

//! The ports that only the window itself can give: they sit on its widgets.
struct MainWindow::Adapters {
    Adapters(const WindowWidgets& widgets, std::function<void()> endApplication)
        : list(*widgets.lstScore),
          controls(widgets, std::move(endApplication)),
          animation(*widgets.imgAnime, *widgets.imgFall, widgets.imgFall)
    {
    }

    ScoreListAdapter list;
    ControlsAdapter controls;
    EventLoopClock clock;
    AnimationView animation;
};

namespace {

template <typename Port, typename Default, typename... Args>
void fillIn(std::unique_ptr<Port>& service, Args&&... args)
{
    if (!service)
        service = std::make_unique<Default>(std::forward<Args>(args)...);
}

//! The client area. Its background picture is the costliest of all to paint and
//! nobody sees it before the splash has gone, so it is taken when the area is
//! first shown rather than while the program starts (start-up draws it into the
//! picture cache while the splash is on screen).
class Client final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!hasBackground_) {
            QPalette backdrop = palette();
            backdrop.setBrush(QPalette::Window, art::background());
            setPalette(backdrop);
            hasBackground_ = true;
        }
        QWidget::showEvent(event);
    }

private:
    bool hasBackground_ = false;
};

//! The one local file a drag carries; nothing for several, a folder or text.
std::optional<QString> droppedFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

//! The client area with every control at its place.
QWidget* buildClient(QWidget& window, WindowWidgets& widgets)
{
    auto* client = new Client(&window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(layout::kClientSize);
    QPalette palette = client->palette();
    // Selections in the artwork's walnut and cream rather than the desktop's blue.
    palette.setColor(QPalette::Highlight, QColor(0x6e, 0x45, 0x28));
    palette.setColor(QPalette::HighlightedText, QColor(0xf7, 0xef, 0xdc));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    widgets.client = client;

    buildDocumentControls(*client, widgets);
    buildEntryButtons(*client, widgets);
    buildToolImages(*client, widgets);
    buildDecoration(*client, widgets);
    new FocusMark(*client);
    return client;
}

} // namespace

MainWindow::MainWindow(Services services) : services_(std::move(services))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(kAppTitle);
    widgets_.actions = new CommandActions(*this);
    setCentralWidget(buildClient(*this, widgets_));
    buildMenuBar(*menuBar(), *widgets_.actions, widgets_);
    installComputerKeys(widgets_);
    // The layout is fixed: the window is exactly the menu bar and the client area, and
    // the desktop offers no maximise button that could do nothing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);

    fillIn<MidiOutPort, SilentMidiOut>(services_.midi);
    fillIn<MessageBoxPort, MessageBoxes>(services_.messages);
    fillIn<FileDialogPort, FileDialogs>(services_.dialogs, this);
    fillIn<TransferPort, TransferServices>(services_.transfer, this);
    fillIn<LineRecorderPort, PulseLineRecorder>(services_.recorder);
    fillIn<RouteCheckPort, PulseRouteCheck>(services_.route);
    fillIn<HelpPort, HelpServices>(services_.help, this);
    fillIn<ChoicePort, ChoiceDialog>(services_.choices, this);
    fillIn<ScorePrintPort, ScorePrinter>(services_.printer, this);
    fillIn<MidiInPort, NoMidiInput>(services_.midiIn);
    adapters_ = std::make_unique<Adapters>(widgets_, [this] { endApplication(); });

    session_ = std::make_unique<Session>(Ports{
        adapters_->list, adapters_->controls, adapters_->controls, adapters_->controls, *services_.messages,
        *services_.midi, adapters_->clock, *services_.dialogs, *services_.transfer, *services_.recorder,
        *services_.route, *services_.help, adapters_->animation, *services_.choices, *services_.printer});

    widgets_.actions->bind(*session_);
    session_->commands.observe([this] {
        for (QMenu* menu : widgets_.menus)
            menu->menuAction()->setVisible(session_->commands.menusShown());
    });
    connectDocumentControls(widgets_, *session_);
    connectEntryButtons(widgets_, *session_);
    connectToolImages(widgets_, *session_);
    connectDecoration(widgets_, *session_);
    addListenMenu(*widgets_.menu(Menu::File), session_->sender);
    midiKeys_ = std::make_unique<MidiKeyButtons>(widgets_);
    midiKeyboard_ = std::make_unique<MidiKeyboard>(
        MidiKeyboard::Ports{*services_.midiIn, *midiKeys_, *services_.messages});
    addMidiInputMenu(*widgets_.menu(Menu::ToneMenu), *midiKeyboard_);
    connect(&adapters_->animation, &AnimationView::animeTick, this,
            [this] { session_->animations.animeTick(); });
    connect(&adapters_->animation, &AnimationView::fallTick, this,
            [this] { session_->animations.fallTick(); });
}

// The MIDI keyboard and the session go first: they hold references into the adapters and services.
MainWindow::~MainWindow()
{
    midiKeyboard_.reset();
    session_.reset();
}

void MainWindow::load()
{
    session_->lifecycle.load();
    midiKeyboard_->start();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ending_ && session_->lifecycle.unload() == Closing::Refused) {
        event->ignore();
        return;
    }
    endApplication();
    event->accept();
}

void MainWindow::endApplication()
{
    if (std::exchange(ending_, true))
        return;
    QApplication::closeAllWindows();
    QApplication::quit();
}

void MainWindow::openWhenShown(const QString& path)
{
    pendingFile_ = path;
    if (isVisible())
        QTimer::singleShot(0, this, &MainWindow::openPendingFile);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (pendingFile_)
        QTimer::singleShot(0, this, &MainWindow::openPendingFile);
}

void MainWindow::openPendingFile()
{
    if (const std::optional<QString> file = std::exchange(pendingFile_, std::nullopt))
        session_->openPath(*file);
}

bool MainWindow::waitsForUser() const
{
    return session_->activity.idle() && QApplication::activeModalWidget() == nullptr;
}

FileHandover MainWindow::takeFile(const QString& path)
{
    const FileHandover handover = session_->handover();
    if (!taken(handover))
        return handover;
    if (QApplication::activeModalWidget() != nullptr)
        return FileHandover::BoxOpen;
    // Opening may ask about unsaved rows and takes its time: it runs once the drop or the
    // second start has had its answer, not inside it.
    openWhenShown(path);
    return handover;
}

void MainWindow::noteOver(const QString& text) { midiKeys_->showHint(text); }

FileHandover MainWindow::answerSecondStart(const std::optional<QString>& file)
{
    // Before the splash has gone the window is not to be seen yet; it comes up by itself.
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }
    return file ? takeFile(*file) : FileHandover::Opens;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFile(*event->mimeData()) && waitsForUser())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> file = droppedFile(*event->mimeData());
    if (file && taken(takeFile(*file)))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace tw::gui
