// Every picture, rendered at 1x and 2x, looks as its stored image: a changed drawing fails here
// and leaves the picture it made and a map of the differences beside the test.
//
// The pictures are laid out in sheets, one a family, in tests/gui/art/golden/NAME@Nx.png. After
// an intended change of the artwork, TUNEWRIGHT_UPDATE_GOLDEN=1 writes the new sheets there.

#include "gui_app.h"
#include "tool_pictures.h"
#include "codecs/score/tables.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tw;

namespace {

const QString kGoldenDir = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tests/gui/art/golden");

struct Family {
    const char* name;
    int columns;
    std::function<std::vector<QPixmap>(qreal ratio)> pictures;
};

std::vector<QPixmap> tools(qreal ratio)
{
    std::vector<QPixmap> all;
    for (const PictureStore store : everyPictureStore())
        for (const Look look : {Look::Normal, Look::Pressed, Look::Disabled})
            all.push_back(captionedToolPicture(store, look, ratio));
    return all;
}

std::vector<QPixmap> entryButtons(QPixmap (*picture)(int, bool, qreal), int count, qreal ratio)
{
    std::vector<QPixmap> all;
    for (const bool pressed : {false, true})
        for (int i = 0; i < count; ++i)
            all.push_back(picture(i, pressed, ratio));
    return all;
}

const Family kFamilies[]{
    {"background", 1, [](qreal r) { return std::vector{art::background(r)}; }},
    {"splash", 1, [](qreal r) { return std::vector{art::splash(r)}; }},
    {"scene", 5,
     [](qreal r) {
         return std::vector{art::animeFrame(0, r), art::animeFrame(1, r), art::animeFrame(2, r),
                            art::smoke(r), art::fallPicture(r)};
     }},
    {"tools", 9, tools},
    {"keys", 4,
     [](qreal r) {
         // F and F sharp: every white key and every black key is one of these.
         return std::vector{art::keyPicture(5, false, r), art::keyPicture(5, true, r),
                            art::keyPicture(6, false, r), art::keyPicture(6, true, r)};
     }},
    {"lengths", kLengthCount, [](qreal r) { return entryButtons(art::lengthPicture, kLengthCount, r); }},
    {"rests", kRestCount, [](qreal r) { return entryButtons(art::restPicture, kRestCount, r); }},
};

//! The pictures in rows of `columns` cells, each cell as large as the largest picture.
QImage sheet(const std::vector<QPixmap>& pictures, int columns, qreal ratio)
{
    constexpr int kGap = 2;
    QSize cell;
    for (const QPixmap& picture : pictures)
        cell = cell.expandedTo(picture.deviceIndependentSize().toSize());
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    const QSize size(columns * (cell.width() + kGap) - kGap, rows * (cell.height() + kGap) - kGap);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        painter.drawPixmap(
            QPoint(int(i) % columns * (cell.width() + kGap), int(i) / columns * (cell.height() + kGap)),
            pictures[i]);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

//! A pixel differs when one of its channels is off by more than anti-aliasing and font hinting
//! move it; the differing pixels are painted red on a faded copy of the expected picture.
struct Comparison {
    int differing = 0;
    QImage map;
};

Comparison compare(const QImage& expected, const QImage& actual)
{
    constexpr int kChannelTolerance = 40;
    Comparison result{
        0, expected.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32)};
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb p = expected.pixel(x, y), q = actual.pixel(x, y);
            const int distance = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                           std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (distance > kChannelTolerance) {
                ++result.differing;
                result.map.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int faded = 160 + qGray(p) * 95 / 255;
                result.map.setPixel(x, y, qRgb(faded, faded, faded));
            }
        }
    return result;
}

class Golden : public testing::Test {
protected:
    static void SetUpTestSuite() { guiApplication(); }
};

} // namespace

TEST_F(Golden, EveryPictureAtOneAndTwoTimesLooksAsItsStoredImage)
{
    // Text is the only part that may come out a little differently with another FreeType: a
    // caption's edge pixels. A thousandth of a sheet is far less than any changed drawing.
    constexpr double kDifferingShare = 0.001;
    const bool update = qEnvironmentVariableIntValue("TUNEWRIGHT_UPDATE_GOLDEN") == 1;
    for (const Family& family : kFamilies)
        for (const qreal ratio : {1.0, 2.0}) {
            const QString name = QStringLiteral("%1@%2x").arg(QLatin1String(family.name)).arg(ratio);
            SCOPED_TRACE(name.toStdString());
            const QImage actual = sheet(family.pictures(ratio), family.columns, ratio);
            const QString stored = kGoldenDir + QLatin1Char('/') + name + QStringLiteral(".png");
            if (update) {
                QDir().mkpath(kGoldenDir);
                ASSERT_TRUE(actual.save(stored));
                continue;
            }
            const QImage expected = QImage(stored).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(expected.isNull()) << "no stored image " << stored.toStdString();
            ASSERT_EQ(expected.size(), actual.size());
            const Comparison comparison = compare(expected, actual);
            const double share = double(comparison.differing) / (expected.width() * expected.height());
            if (share > kDifferingShare) {
                actual.save(name + QStringLiteral("-actual.png"));
                comparison.map.save(name + QStringLiteral("-diff.png"));
                ADD_FAILURE() << comparison.differing << " pixels differ; see "
                              << QDir::currentPath().toStdString() << "/" << name.toStdString()
                              << "-actual.png and -diff.png";
            }
        }
}

TEST_F(Golden, TheHotSpotsLieOnTheCheeseAndTheAppleTheyShow)
{
    // The background is a drawing of its own, so nothing ties it to the window's layout but this:
    // the cheese and the apple in the tree must be drawn where their hot spots are.
    QSvgRenderer background(art::drawingPath(QStringLiteral("background")));
    const std::pair<const char*, QRect> spots[]{{"cheese", layout::kCheese}, {"apple", layout::kApple}};
    for (const auto& [id, spot] : spots) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(background.elementExists(QLatin1String(id)));
        const QRectF drawn = background.transformForElement(QLatin1String(id))
                                 .mapRect(background.boundsOnElement(QLatin1String(id)));
        EXPECT_TRUE(QRectF(spot).contains(drawn.center())) << drawn.x() << "," << drawn.y();
        const QRectF overlap = drawn.intersected(spot);
        EXPECT_GT(overlap.width() * overlap.height(), 0.6 * spot.width() * spot.height());
    }
}
