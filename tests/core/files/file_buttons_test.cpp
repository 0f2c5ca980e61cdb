// The Open and Save buttons and menu entries: when their commands run, and the smoke beside
// the buttons.

#include "file_fixture.h"
#include "support/case_name.h"

namespace tw::test {
namespace {

using Handler = void (Editor::*)(MouseButton, int, double, double);

// One button under test: member pointers to its press and release handlers, its menu entry, its
// smoke, and the dialog log that shows whether its command ran.
struct FileButton {
    const char* name;
    Handler press;
    Handler release;
    void (Editor::*menu)();
    Smoke smoke;
    // A pointer to a data member of `FakeDialogs`, selecting which list of shown dialogs is
    // counted.
    std::vector<FakeDialogs::Shown> FakeDialogs::*shown;
};

const FileButton kButtons[] = {
    {"Open", &Editor::imgOpen_MouseDown, &Editor::imgOpen_MouseUp, &Editor::mnuOpen_Click, Smoke::Open,
     &FakeDialogs::openShown},
    {"Save", &Editor::imgSave_MouseDown, &Editor::imgSave_MouseUp, &Editor::mnuSave_Click, Smoke::Save,
     &FakeDialogs::saveShown},
};

class FileButtons : public FileFixture, public ::testing::WithParamInterface<FileButton> {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        controls.setToolImageSize({600, 450});
        // Saved rows: Save has something to write and Open asks nothing.
        loadRows({124, 992});
    }
    // `.*` applies the case's member pointers to the fixture's objects; the shift argument is
    // always 0.
    std::size_t dialogsShown() const { return (dialogs.*GetParam().shown).size(); }
    void press(MouseButton button, double x, double y) { (editor.*GetParam().press)(button, 0, x, y); }
    void release(MouseButton button, double x, double y) { (editor.*GetParam().release)(button, 0, x, y); }
};

TEST_P(FileButtons, AReleaseOutsideTheButtonHidesTheSmokeAndRunsNothing)
{
    press(MouseButton::Left, 300, 200);
    EXPECT_TRUE(controls.isSmokeVisible(GetParam().smoke));

    // 451 is one twip below the 450-high image, so the release falls outside.
    release(MouseButton::Left, 300, 451);

    EXPECT_FALSE(controls.isSmokeVisible(GetParam().smoke));
    EXPECT_EQ(dialogsShown(), 0u);
    EXPECT_EQ(messages.texts(), QStringList{});
}

TEST_P(FileButtons, TheRightButtonDoesNothingAtAll)
{
    press(MouseButton::Right, 300, 200);
    // A right press shows no smoke at all, so there is nothing to hide afterwards.
    EXPECT_FALSE(controls.isSmokeVisible(GetParam().smoke));
    release(MouseButton::Right, 300, 200);

    EXPECT_EQ(controls.pictureLog().size(), 0u);
    EXPECT_EQ(dialogsShown(), 0u);
}

TEST_P(FileButtons, AReleaseOverTheButtonAndTheMenuEntryBothRunTheCommand)
{
    press(MouseButton::Left, 300, 200);
    // The bottom-right corner counts as inside, so the dialog opens once.
    release(MouseButton::Left, 600, 450);
    EXPECT_EQ(dialogsShown(), 1u);

    // The menu entry runs the command wherever the pointer is.
    controls.setToolImageSize({1, 1});
    (editor.*GetParam().menu)();
    // The menu entry runs the command again despite the 1 × 1 image, so the dialog count reaches
    // 2.
    EXPECT_EQ(dialogsShown(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, FileButtons, ::testing::ValuesIn(kButtons), caseName);

} // namespace
} // namespace tw::test
