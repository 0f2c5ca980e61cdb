// Every picture fits its control, and the looks a user must tell apart differ plainly.

#include "gui_app.h"
#include "tool_pictures.h"
#include "codecs/score/tables.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/texts.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

using namespace tw;

namespace {

// Calls guiApplication() once before the suite's tests, so every picture below is painted with the
// application already in place.
class Artwork : public testing::Test {
protected:
    static void SetUpTestSuite() { guiApplication(); }
};

// One rendered pixmap, the size in pixels its control expects, and the name that SCOPED_TRACE
// shows when a check on it fails.
struct Picture {
    QString name;
    QPixmap pixmap;
    QSize size;
};

// Renders every picture: the four fixed scene pictures, each picture store in three looks, each
// key and entry button in both states, and three animation frames.
std::vector<Picture> everyPicture()
{
    std::vector<Picture> all{
        {"background", art::background(), layout::kClientSize},
        {"smoke", art::smoke(), layout::kSmoke1.size()},
        {"fall", art::fallPicture(), layout::kFallSize},
        {"splash", art::splash(), QSize(420, 260)},
    };
    // Each store is rendered Disabled, Normal and Pressed, all in the tool tile size; the name
    // joins the store's caption and the look's number.
    for (const PictureStore store : everyPictureStore())
        for (const Look look : {Look::Disabled, Look::Normal, Look::Pressed})
            all.push_back(
                {QStringLiteral("tool %1 look %2").arg(gui::texts::toolCaption(store)).arg(int(look)),
                 captionedToolPicture(store, look), layout::kToolImage});
    // Keys run from kFirstKey to kLastKey inclusive; each key's expected size is its own rect,
    // because white and black keys differ in size.
    for (int key = kFirstKey; key <= kLastKey; ++key)
        for (const bool pressed : {false, true})
            all.push_back({QStringLiteral("key %1 pressed %2").arg(key).arg(pressed),
                           art::keyPicture(key, pressed), art::keyRect(key).size()});
    for (int i = 0; i < kLengthCount; ++i)
        for (const bool pressed : {false, true})
            all.push_back({QStringLiteral("length %1 pressed %2").arg(i).arg(pressed),
                           art::lengthPicture(i, pressed), layout::kEntryButton});
    for (int i = 0; i < kRestCount; ++i)
        for (const bool pressed : {false, true})
            all.push_back({QStringLiteral("rest %1 pressed %2").arg(i).arg(pressed),
                           art::restPicture(i, pressed), layout::kEntryButton});
    // Frames 0, 1 and 2, all of the size of layout::kAnime.
    for (int frame = 0; frame < 3; ++frame)
        all.push_back({QStringLiteral("frame %1").arg(frame), art::animeFrame(frame), layout::kAnime.size()});
    return all;
}

//! Share of the pixels in which two pictures of one size differ clearly.
double differingShare(const QPixmap& a, const QPixmap& b)
{
    // Both are converted to ARGB32 so that pixel() returns comparable values; the loops walk x's
    // size, so b must be at least as large as a.
    const QImage x = a.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.toImage().convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // Distance is the sum of the four absolute channel differences, 0 to 1020; a grey
            // moving from 100 to 110 in each colour channel gives 30 and counts, while 8 in each
            // gives 24 and does not.
            const int distance = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            differing += distance > 24 ? 1 : 0;
        }
    return double(differing) / (x.width() * x.height());
}

// True at the first pixel more than half opaque (alpha above 128); a fully transparent picture
// gives false.
bool hasInk(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (qAlpha(image.pixel(column, row)) > 128)
                return true;
    return false;
}

} // namespace

TEST_F(Artwork, EveryPictureHasItsControlsSizeAndSomethingDrawn)
{
    for (const Picture& picture : everyPicture()) {
        SCOPED_TRACE(picture.name.toStdString());
        // width() and height() count device pixels, so these equalities expect pictures made at a
        // device pixel ratio of 1.
        EXPECT_EQ(picture.size.width(), picture.pixmap.width());
        EXPECT_EQ(picture.size.height(), picture.pixmap.height());
        EXPECT_TRUE(hasInk(picture.pixmap));
    }
}

TEST_F(Artwork, PressedAndDisabledLooksDifferPlainlyFromTheNormalOne)
{
    // A tenth of the picture changing is well beyond anti-aliasing noise.
    constexpr double kPlain = 0.10;
    for (const PictureStore store : everyPictureStore()) {
        SCOPED_TRACE(gui::texts::toolCaption(store).toStdString());
        const QPixmap normal = captionedToolPicture(store, Look::Normal);
        // Only tools have a Disabled look; keys, lengths and rests are compared just pressed
        // against unpressed.
        EXPECT_GT(differingShare(normal, captionedToolPicture(store, Look::Pressed)), kPlain);
        EXPECT_GT(differingShare(normal, captionedToolPicture(store, Look::Disabled)), kPlain);
    }
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        SCOPED_TRACE(key);
        EXPECT_GT(differingShare(art::keyPicture(key, false), art::keyPicture(key, true)), kPlain);
    }
    for (int i = 0; i < kLengthCount; ++i)
        EXPECT_GT(differingShare(art::lengthPicture(i, false), art::lengthPicture(i, true)), kPlain) << i;
    for (int i = 0; i < kRestCount; ++i)
        EXPECT_GT(differingShare(art::restPicture(i, false), art::restPicture(i, true)), kPlain) << i;
}

TEST_F(Artwork, KeysFormAPianoKeyboard)
{
    // The white keys tile the keyboard from edge to edge; each black key lies
    // over the join of two neighbouring white keys.
    int nextWhiteLeft = 0;
    // Keys are visited in order; each white key must start at the column after the previous white
    // key's right(), since QRect's right() is left + width - 1; a white key at 0 to 21 makes the
    // next start at 22.
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        const QRect place = art::keyRect(key);
        // bottom() + 1 is the exclusive lower edge, so no key may reach below the keyboard's
        // height.
        EXPECT_LE(place.bottom() + 1, layout::kKeyboard.height()) << key;
        if (isBlackKey(key))
            continue;
        EXPECT_EQ(nextWhiteLeft, place.left()) << key;
        nextWhiteLeft = place.right() + 1;
    }
    // After the last white key the next free column must be the keyboard's width, so the white
    // keys leave no gap at the right.
    EXPECT_EQ(layout::kKeyboard.width(), nextWhiteLeft);
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        if (!isBlackKey(key))
            continue;
        // The neighbours key - 1 and key + 1 are read without a range check; a black key at either
        // end would meet the empty rects checked below and fail.
        const QRect below = art::keyRect(key - 1), above = art::keyRect(key + 1);
        EXPECT_TRUE(art::keyRect(key).intersects(below) && art::keyRect(key).intersects(above)) << key;
    }
    // A key outside kFirstKey to kLastKey gets an empty rect.
    EXPECT_TRUE(art::keyRect(kFirstKey - 1).isEmpty());
    EXPECT_TRUE(art::keyRect(kLastKey + 1).isEmpty());
}

TEST_F(Artwork, EveryToolCaptionFitsInsideItsTileWithRoomToTheRim)
{
    // The caption band below the drawing, and the face inside the brass rim, which covers the
    // outer 3.5 pixels of each side.
    constexpr int kCaptionTop = 27, kCaptionBottom = 40;
    constexpr int kFaceLeft = 4, kFaceRight = 43;
    for (const PictureStore store : everyPictureStore()) {
        for (const Look look : {Look::Normal, Look::Pressed}) {
            SCOPED_TRACE(testing::Message()
                         << "tool " << gui::texts::toolCaption(store).toStdString() << " look " << int(look));
            const QImage tile =
                captionedToolPicture(store, look).toImage().convertToFormat(QImage::Format_ARGB32);
            // left starts past the face and right before it, so a band without ink leaves left >
            // right and the assertion below stops this case.
            int left = kFaceRight + 1, right = kFaceLeft - 1;
            for (int y = kCaptionTop; y <= kCaptionBottom; ++y)
                for (int x = kFaceLeft; x <= kFaceRight; ++x)
                    if (qGray(tile.pixel(x, y)) < 150) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_LE(left, right) << "no caption drawn";
            // Two clear pixels of the face on either side, or a stroke seems to run into the rim.
            EXPECT_GE(left, kFaceLeft + 2);
            EXPECT_LE(right, kFaceRight - 2);
        }
    }
}

TEST_F(Artwork, IconComesFromTheSvgInTheResources)
{
    for (const int pixels : {16, 48, 256}) {
        // pixmap(pixels) asks the icon for a square of that many pixels; the size must come out
        // exact and hold ink at each of 16, 48 and 256.
        const QPixmap icon = art::appIcon().pixmap(pixels);
        EXPECT_EQ(QSize(pixels, pixels), icon.size());
        EXPECT_TRUE(hasInk(icon)) << pixels;
    }
}
