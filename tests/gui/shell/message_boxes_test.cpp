// The message box adapter, offscreen: the caption, the buttons in Japanese from Qt's own
// catalogue, and a width at which a window manager shows the caption whole.

#include "gui/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace tw::gui {
namespace {

struct Seen {
    QString caption;
    QStringList buttons;
    int width = 0;
    Qt::WindowFlags flags;
    QString text;
    int textHeight = 0;  //!< of the label that shows the text
    int lineSpacing = 0; //!< of its font
};

//! Shows `message` and answers with Escape once it is up; what the box showed.
Seen showAndEscape(const Message& message)
{
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.caption = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.width = box->width();
        seen.flags = box->windowFlags();
        seen.text = box->text();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.textHeight = label->height();
            seen.lineSpacing = label->fontMetrics().lineSpacing();
        }
        box->reject();
    });
    poll.start(10);
    MessageBoxes().show(message);
    return seen;
}

TEST(MessageBoxes, ShortBoxesAreWideEnoughForTheirCaptionAndSpeakJapanese)
{
    const Seen ok = showAndEscape({QStringLiteral("起動できません")});
    const Seen question = showAndEscape(
        {QStringLiteral("上書きしてもよろしいですか？"), MessageIcon::None, MessageButtons::OkCancel});

    for (const Seen& seen : {ok, question}) {
        EXPECT_EQ(seen.caption, "Tunewright");
        EXPECT_GE(seen.width, 300);
        // Answered, never kept: the desktop draws no minimise or maximise button on a box.
        EXPECT_TRUE(seen.flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    }
    EXPECT_EQ(ok.buttons, QStringList{"OK"});
    EXPECT_TRUE(question.buttons.contains(QStringLiteral("キャンセル")))
        << question.buttons.join(u'|').toStdString();
}

// The texts break their lines with LF, which the box shows as a line break of its own.
TEST(MessageBoxes, ShowTheLinesOfATextAsLines)
{
    const Seen one = showAndEscape({QStringLiteral("ファイルが存在しません。")});
    const Seen two = showAndEscape(
        {QStringLiteral("編集中のデータは保存されていません。\n終了してもよろしいですか？")});
    ASSERT_GT(one.lineSpacing, 0) << "the box's label was found";
    EXPECT_LT(one.textHeight, 2 * one.lineSpacing);
    EXPECT_EQ(two.text, QStringLiteral("編集中のデータは保存されていません。\n終了してもよろしいですか？"));
    EXPECT_GE(two.textHeight, 2 * two.lineSpacing);
}

} // namespace
} // namespace tw::gui
