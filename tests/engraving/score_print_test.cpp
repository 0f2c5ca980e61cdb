// The printed score as the editor and the command line write it: a PDF whose first page,
// rendered by poppler's pdftoppm at 1x and 2x, looks as its stored image, for a short melody and
// for one of every length, rest, tie, sign and ledger line; and a page for each of the layout's.
//
// The images are in tests/engraving/golden/NAME@Nx.png. After an intended change of the score's
// look, TUNEWRIGHT_UPDATE_GOLDEN=1 writes the new ones there.

#include "engraving/paint/score_painter.h"

#include "support/fail_device.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tw::engraving {
namespace {

const QString kGoldenDir = QStringLiteral(TUNEWRIGHT_SOURCE_DIR "/tests/engraving/golden");

class ScorePrint : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "score_print_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }

    //! The PDF of `score` written to a file in the test's folder.
    QString pdfOf(const ScoreLayout& score, const QString& name)
    {
        const QString path = folder_.filePath(name + QStringLiteral(".pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(writeScorePdf(file, score).has_value());
        return path;
    }

    //! The output of a poppler tool run on `arguments`.
    static QString run(const char* tool, const QStringList& arguments)
    {
        const QString program = QStandardPaths::findExecutable(QLatin1StringView(tool));
        EXPECT_FALSE(program.isEmpty())
            << tool << " (poppler-utils) is missing; tools/install-deps installs it";
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder_;
};

//! Ode to Joy's first two lines: quarters, a dotted quarter, an eighth and a half.
const std::vector<RowCode> kShortMelody{163, 163, 173, 193, 193, 173, 163, 143,
                                        123, 123, 143, 163, 164, 141, 145};

//! Every length and rest, beamed sixteenths and eighths, a sharp and a natural in one bar, ties
//! over bar lines (a whole note over three bars among them), ledger lines up to F6 and an empty row.
const std::vector<RowCode> kEveryKind{50, 70,  90,  110, 122, 140, 161, 181, 193, 215, 236, 60,  50,
                                      51, 991, 992, 297, 993, 990, 264, 994, 243, 282, 0,   276, 67};

/// A pixel differs when a channel is off by more than anti-aliasing and font hinting move it.
int differingPixels(const QImage& expected, const QImage& actual)
{
    constexpr int kChannelTolerance = 40;
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb p = expected.pixel(x, y), q = actual.pixel(x, y);
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))})
                > kChannelTolerance;
        }
    return differing;
}

TEST_F(ScorePrint, TheFirstPageAtOneAndTwoTimesLooksAsItsStoredImage)
{
    // Text is the only part another FreeType or poppler may set a little differently: a
    // thousandth of a page is far less than any moved note.
    constexpr double kDifferingShare = 0.001;
    const bool update = qEnvironmentVariableIntValue("TUNEWRIGHT_UPDATE_GOLDEN") == 1;
    const struct {
        const char* name;
        ScoreLayout score;
    } scores[] = {
        {"short", layoutScore(QStringLiteral("歓喜の歌"), 120, kShortMelody)},
        {"every-kind", layoutScore(QStringLiteral("長さと休符とタイ"), 90, kEveryKind)},
    };
    for (const auto& score : scores) {
        const QString pdf = pdfOf(score.score, QLatin1StringView(score.name));
        for (const int ratio : {1, 2}) {
            const QString name = QStringLiteral("%1@%2x").arg(QLatin1StringView(score.name)).arg(ratio);
            SCOPED_TRACE(name.toStdString());
            const QString rendered = folder_.filePath(name);
            run("pdftoppm",
                {QStringLiteral("-r"), QString::number(72 * ratio), QStringLiteral("-png"),
                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                 QStringLiteral("-singlefile"), pdf, rendered});
            const QImage actual =
                QImage(rendered + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(actual.isNull());
            const QString stored = kGoldenDir + u'/' + name + QStringLiteral(".png");
            if (update) {
                QDir().mkpath(kGoldenDir);
                ASSERT_TRUE(actual.save(stored));
                continue;
            }
            const QImage expected = QImage(stored).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(expected.isNull()) << "no stored image " << stored.toStdString();
            ASSERT_EQ(expected.size(), actual.size());
            const int differing = differingPixels(expected, actual);
            if (differing > kDifferingShare * expected.width() * expected.height()) {
                actual.save(name + QStringLiteral("-actual.png"));
                ADD_FAILURE() << differing << " pixels differ; see " << QDir::currentPath().toStdString()
                              << "/" << name.toStdString() << "-actual.png";
            }
        }
    }
}

TEST_F(ScorePrint, EveryPageOfTheLayoutIsAPageOfThePdf)
{
    std::vector<RowCode> rows;
    for (int i = 0; i < kMaxRows; ++i)
        rows.push_back(noteCode(kFirstKey + i * 7 % 25, i * 5 % kLengthCount));
    const ScoreLayout score = layoutScore(QStringLiteral("500"), 150, rows);
    ASSERT_GT(score.pages.size(), 1u);
    const QString info = run("pdfinfo", {pdfOf(score, QStringLiteral("long"))});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(score.pages.size())))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("A4"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           500\n"))) << info.toStdString();
}

TEST_F(ScorePrint, AFailingDeviceFailsTheWrite)
{
    FailDevice device(1000);
    const auto written = writeScorePdf(device, layoutScore(QStringLiteral("x"), 120, kShortMelody));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind, WriteErrorKind::Other);
}

} // namespace
} // namespace tw::engraving
