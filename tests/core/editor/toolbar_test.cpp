// The toolbar's press and release protocol, shown on New and Exit, whose
// commands belong to the same window.

#include "support/editor_fixture.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

using Log = std::vector<std::pair<ToolImage, ShownPicture>>;

// The two pictures the New image should show, pressed then normal, as logged by the fake controls.
const ShownPicture kNewPressed{{ToolImage::New}, Look::Pressed};
const ShownPicture kNewNormal{{ToolImage::New}, Look::Normal};

class ToolbarTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Release positions are judged against this size, in twips; the release cases rely on 600
        // × 450.
        controls.setToolImageSize({600, 450});
        loadRows({123, 994});  // saved, so New clears without asking
    }
    // New empties the loaded rows, leaving only the end line, so `EndRow` drops to 1 only if New
    // ran.
    bool newRan() const { return editor.document().EndRow == 1; }
};

struct Release {
    const char* name;
    double x;
    double y;
    bool inside;
};

// The image is 600 x 450 twips; its edges count as inside.
const Release kReleases[] = {
    {"TopLeftCorner", 0, 0, true},
    {"BottomRightCorner", 600, 450, true},
    {"Middle", 300, 200, true},
    {"LeftOfIt", -1, 200, false},
    {"RightOfIt", 600.5, 200, false},
    {"AboveIt", 300, -0.5, false},
    {"BelowIt", 300, 451, false},
};

class ReleaseTest : public ToolbarTest, public ::testing::WithParamInterface<Release> {};

TEST_P(ReleaseTest, TheCommandRunsOnlyWhenReleasedOverTheImage)
{
    // A left press inside the image shows the pressed picture; the command waits for the release.
    editor.imgNew_MouseDown(MouseButton::Left, 0, 300, 200);
    EXPECT_EQ(controls.toolPicture(ToolImage::New), kNewPressed);
    EXPECT_FALSE(newRan());

    editor.imgNew_MouseUp(MouseButton::Left, 0, GetParam().x, GetParam().y);

    // The pressed and then the normal picture are logged whether or not the release lands over the
    // image.
    EXPECT_EQ(controls.pictureLog().front(), std::pair(ToolImage::New, kNewPressed));
    EXPECT_EQ(controls.pictureLog()[1], std::pair(ToolImage::New, kNewNormal));
    EXPECT_EQ(newRan(), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(, ReleaseTest, ::testing::ValuesIn(kReleases), caseName);

TEST_F(ToolbarTest, TheRightButtonDoesNothing)
{
    // Right-button presses and releases on both images change no picture and run neither command.
    editor.imgNew_MouseDown(MouseButton::Right, 0, 300, 200);
    editor.imgNew_MouseUp(MouseButton::Right, 0, 300, 200);
    editor.imgEnd_MouseDown(MouseButton::Right, 0, 300, 200);
    editor.imgEnd_MouseUp(MouseButton::Right, 0, 300, 200);

    EXPECT_EQ(controls.pictureLog(), Log{});
    EXPECT_FALSE(newRan());
    EXPECT_EQ(controls.endApplicationCount(), 0);
}

TEST_F(ToolbarTest, TheMiddleButtonActsAsTheLeftOneAndShiftIsIgnored)
{
    // The shift argument differs between press (1) and release (7), and the command still runs as
    // on a left click.
    editor.imgNew_MouseDown(MouseButton::Middle, 1, 300, 200);
    editor.imgNew_MouseUp(MouseButton::Middle, 7, 300, 200);

    // New may log more pictures after it runs, so only the first two entries are checked.
    ASSERT_GE(controls.pictureLog().size(), 2u);
    EXPECT_EQ(Log(controls.pictureLog().begin(), controls.pictureLog().begin() + 2),
              (Log{{ToolImage::New, kNewPressed}, {ToolImage::New, kNewNormal}}));
    EXPECT_TRUE(newRan());
}

TEST_F(ToolbarTest, ExitRunsTheClosingProcedureAndAStayingAnswerKeepsTheWindow)
{
    // The melody is unsaved, so Exit asks first; the queued Cancel answers that question and the
    // window stays.
    document().Saved = false;
    messages.answerNext(MessageAnswer::Cancel);
    editor.imgEnd_MouseDown(MouseButton::Left, 0, 10, 10);
    editor.imgEnd_MouseUp(MouseButton::Left, 0, 10, 10);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(controls.endApplicationCount(), 0);

    // A release with no press before it still runs Exit. The question is asked again and, since
    // Cancel is no longer queued, the application ends.
    editor.imgEnd_MouseUp(MouseButton::Left, 0, 10, 10);
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(controls.endApplicationCount(), 1);
}

TEST_F(ToolbarTest, AMenuEntryRunsItsCommandWhereverThePointerIs)
{
    // A menu entry releases at (1, 1); the image is never pressed.
    controls.setToolImageSize({1, 1});
    // The menu entry releases at (1, 1) on a 1 × 1 image, which counts as inside. The End image
    // only returns to normal and is never shown pressed.
    editor.mnuEnd_Click();

    EXPECT_EQ(controls.pictureLog(), (Log{{ToolImage::End, {{ToolImage::End}, Look::Normal}}}));
    EXPECT_EQ(controls.endApplicationCount(), 1);
}

} // namespace
} // namespace tw::test
