#pragma once
// The controls of the main window that the editor drives, by the editor's
// own indices. The widgets belong to the window; these are plain pointers.

#include "codecs/score/tables.h"
#include "core/command.h"
#include "gui/art/tool_drawing.h"

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;

namespace tw::gui {

class CommandActions;
class PictureButton;
class ScoreListWidget;

//! The four main menus, which playback hides.
enum class Menu { File, Edit, ToneMenu, Help };

inline constexpr int kKeyCount = kLastKey - kFirstKey + 1;
inline constexpr int kMenuCount = int(Menu::Help) + 1;

struct WindowWidgets {
    QWidget* client = nullptr;
    ScoreListWidget* lstScore = nullptr;
    QLineEdit* txtTitle = nullptr;
    QComboBox* cmbTempo = nullptr;
    std::array<QRadioButton*, 2> optPlayStart{};

    std::array<PictureButton*, kToolImageCount> tools{}; //!< by their drawing
    std::array<PictureButton*, kKeyCount> keys{};        //!< key 5 at index 0
    std::array<PictureButton*, kLengthCount> lengths{};
    std::array<PictureButton*, kRestCount> rests{};
    std::array<QLabel*, 2> smoke{}; //!< imgKemuri1, imgKemuri2

    PictureButton* imgCheese = nullptr;
    PictureButton* imgApple = nullptr;
    QLabel* imgAnime = nullptr;
    QLabel* imgFall = nullptr;

    //! The commands' actions, which the menus and the toolbar share.
    CommandActions* actions = nullptr;
    std::array<QMenu*, kMenuCount> menus{}; //!< by Menu

    PictureButton* tool(ToolImage image) const { return tools[std::size_t(image)]; }
    PictureButton* key(int key) const { return keys[std::size_t(key - kFirstKey)]; }
    QAction* action(Command command) const;
    QMenu* menu(Menu which) const { return menus[std::size_t(which)]; }
};

} // namespace tw::gui
