#include "engraving/paint/score_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <array>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>

namespace tw::engraving {
namespace {

// Ink on paper: the drawings' brown is the window's; print is black.
const QColor kInk = Qt::black;
constexpr char kDrawingInk[] = "#3a2718";
// The drawings use ten units a staff space.
constexpr double kGlyphUnits = 10;

constexpr double kStaffLine = 0.12;
constexpr double kLedgerLine = 0.16;
constexpr double kLedgerHalf = 1.05;
constexpr double kStemWidth = 0.13;
constexpr double kBarLine = 0.16;
constexpr double kFinalBarLine = 0.55;
constexpr double kBeamThickness = 0.5;
constexpr double kBeamGap = 0.25;
constexpr double kHookLength = 1.1;
constexpr double kTieThickness = 0.22;

// Text sizes, in staff spaces.
constexpr double kTitleSize = 3.6;
constexpr double kTempoSize = 2.0;
constexpr double kBarNumberSize = 1.3;
constexpr double kPageNumberSize = 1.6;

const QString kTextFace = QStringLiteral("IPAPGothic");

//! The drawings the score takes its symbols from, in black.
class Glyphs {
public:
    QSvgRenderer& operator[](const char* name)
    {
        auto found = renderers_.find(name);
        if (found == renderers_.end()) {
            QFile file(QStringLiteral(":/engraving/glyphs/%1.svg").arg(QLatin1StringView(name)));
            file.open(QIODevice::ReadOnly);
            const QByteArray drawing = file.readAll().replace(kDrawingInk, "#000000");
            found = renderers_.emplace(name, std::make_unique<QSvgRenderer>(drawing)).first;
        }
        return *found->second;
    }

private:
    std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
};

//! Draws an element of a drawing (or the whole) with its origin at `at`, in staff spaces,
//! mirrored upside down where asked (a flag on a stem that points down).
void drawGlyph(QPainter& painter, QSvgRenderer& glyph, QPointF at, const QString& element = {},
               bool flipped = false)
{
    painter.save();
    painter.translate(at);
    painter.scale(1 / kGlyphUnits, (flipped ? -1 : 1) / kGlyphUnits);
    if (element.isEmpty())
        glyph.render(&painter, glyph.viewBoxF());
    else
        glyph.render(&painter, element,
                     glyph.transformForElement(element).mapRect(glyph.boundsOnElement(element)));
    painter.restore();
}

//! Text at `size` staff spaces, with its baseline's start, middle or end at `at`.
void drawText(QPainter& painter, const QString& text, QPointF at, double size, Qt::Alignment alignment,
              bool bold = false)
{
    // Fonts are sized in whole pixels of the device, so the text is set in the device's own
    // coordinates at the size the staff space has there.
    const QTransform toDevice = painter.transform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    QFont font(kTextFace);
    font.setPixelSize(std::max(1, int(std::lround(size * scale))));
    font.setBold(bold);
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    const QPointF place = toDevice.map(at);
    const double width = painter.fontMetrics().horizontalAdvance(text);
    const double shift = alignment & Qt::AlignHCenter ? width / 2 : alignment & Qt::AlignRight ? width : 0;
    painter.drawText(QPointF(place.x() - shift, place.y()), text);
    painter.restore();
}

void fillLine(QPainter& painter, QPointF from, QPointF to, double width)
{
    painter.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

//! Notes above or below the staff stand on lines of their own.
void drawLedgerLines(QPainter& painter, const PlacedEvent& placed)
{
    for (double y = -1; y >= placed.y - 0.01; --y)
        fillLine(painter, {placed.x - kLedgerHalf, y}, {placed.x + kLedgerHalf, y}, kLedgerLine);
    for (double y = 5; y <= placed.y + 0.01; ++y)
        fillLine(painter, {placed.x - kLedgerHalf, y}, {placed.x + kLedgerHalf, y}, kLedgerLine);
}

const char* restGlyph(NoteType type)
{
    constexpr std::array<const char*, 5> kRests{"rest-16th", "rest-8th", "rest-quarter", "rest-half",
                                                "rest-whole"};
    return kRests[std::size_t(type)];
}

void drawNote(QPainter& painter, Glyphs& glyphs, const PlacedEvent& placed)
{
    const NotatedEvent& event = placed.event;
    const QPointF head(placed.x, placed.y);
    if (event.isRest()) {
        drawGlyph(painter, glyphs[restGlyph(event.value.type)], head);
        return;
    }
    drawLedgerLines(painter, placed);
    const NoteType type = event.value.type;
    const char* headGlyph = type == NoteType::Whole ? "note-whole"
        : type == NoteType::Half                    ? "note-half"
                                                    : "note-quarter";
    drawGlyph(painter, glyphs[headGlyph], head, QStringLiteral("head"));
    if (event.accidental != Accidental::None)
        drawGlyph(painter, glyphs[event.accidental == Accidental::Sharp ? "sharp" : "natural"],
                  head - QPointF(1.5, 0));
    if (event.value.dotted) {
        // A dot stays in a space: a note on a line has its dot in the space above.
        const bool onLine = std::abs(placed.y - std::round(placed.y)) < 0.01;
        drawGlyph(painter, glyphs["note-dotted-quarter"], QPointF(placed.x, placed.y - (onLine ? 0.5 : 0)),
                  QStringLiteral("dot"));
    }
    if (type == NoteType::Whole)
        return;
    const double stemX = placed.x + (placed.stemUp ? 0.555 : -0.555);
    const double fromY = placed.y + (placed.stemUp ? -0.2 : 0.2);
    fillLine(painter, {stemX, fromY}, {stemX, placed.stemTip}, kStemWidth);
    if (placed.flagged) {
        // The flag drawing hangs from the top of an upward stem; a downward stem takes it mirrored.
        const char* flagGlyph = type == NoteType::Sixteenth ? "note-16th" : "note-8th";
        QSvgRenderer& glyph = glyphs[flagGlyph];
        const double stemTop = glyph.boundsOnElement(QStringLiteral("flag")).top() / kGlyphUnits;
        const double stemLeft = 0.47;
        drawGlyph(painter, glyph,
                  QPointF(stemX - kStemWidth / 2 - stemLeft + 0.02,
                          placed.stemTip - (placed.stemUp ? stemTop : -stemTop)),
                  QStringLiteral("flag"), !placed.stemUp);
    }
}

void drawBeamSegment(QPainter& painter, const PlacedBeam& beam, double x0, double x1, int level)
{
    const double inward = beam.up ? 1 : -1;
    const double offset = level * (kBeamThickness + kBeamGap) * inward;
    const double thickness = kBeamThickness * inward;
    QPainterPath path;
    path.moveTo(x0, beam.yAt(x0) + offset);
    path.lineTo(x1, beam.yAt(x1) + offset);
    path.lineTo(x1, beam.yAt(x1) + offset + thickness);
    path.lineTo(x0, beam.yAt(x0) + offset + thickness);
    path.closeSubpath();
    painter.fillPath(path, kInk);
}

void drawBeams(QPainter& painter, const PlacedBar& bar)
{
    for (const PlacedBeam& beam : bar.beams) {
        drawBeamSegment(painter, beam, beam.x0 - kStemWidth / 2, beam.x1 + kStemWidth / 2, 0);
        // The second beam, of the sixteenths: between neighbours, or a hook beside a lone one.
        for (std::size_t i = beam.first; i <= beam.last; ++i) {
            const PlacedEvent& placed = bar.events[i];
            const double x = placed.x + (placed.stemUp ? 0.555 : -0.555);
            switch (placed.event.beams[1]) {
            case Beam::Begin:
            case Beam::Continue: {
                const PlacedEvent& next = bar.events[i + 1];
                drawBeamSegment(painter, beam, x - kStemWidth / 2,
                                next.x + (next.stemUp ? 0.555 : -0.555) + kStemWidth / 2, 1);
                break;
            }
            case Beam::ForwardHook:
                drawBeamSegment(painter, beam, x - kStemWidth / 2, x + kHookLength, 1);
                break;
            case Beam::BackwardHook:
                drawBeamSegment(painter, beam, x - kHookLength, x + kStemWidth / 2, 1);
                break;
            default:
                break;
            }
        }
    }
}

void drawTie(QPainter& painter, const PlacedTie& tie)
{
    const double bend = std::min(1.0, 0.25 + 0.08 * (tie.x1 - tie.x0)) * (tie.above ? -1 : 1);
    const double middle = (tie.x0 + tie.x1) / 2;
    QPainterPath path;
    path.moveTo(tie.x0, tie.y);
    path.quadTo(middle, tie.y + 2 * bend, tie.x1, tie.y);
    path.quadTo(middle, tie.y + 2 * bend - 2 * kTieThickness * (tie.above ? -1 : 1), tie.x0, tie.y);
    painter.fillPath(path, kInk);
}

void drawSystem(QPainter& painter, Glyphs& glyphs, const StaffSystem& system)
{
    painter.save();
    painter.translate(system.left, system.top);
    for (int line = 0; line < 5; ++line)
        fillLine(painter, {0, double(line)}, {system.width, double(line)}, kStaffLine);
    fillLine(painter, {0, -kStaffLine / 2}, {0, 4 + kStaffLine / 2}, kBarLine);
    drawGlyph(painter, glyphs["treble-clef"], {1.9, 3});
    if (system.opening) {
        drawGlyph(painter, glyphs["time-4"], {4.4 + 1.2, 1});
        drawGlyph(painter, glyphs["time-4"], {4.4 + 1.2, 3});
    } else if (!system.bars.empty()) {
        drawText(painter, QString::number(system.bars.front().number), {0, -1.6}, kBarNumberSize,
                 Qt::AlignLeft);
    }
    for (const PlacedBar& bar : system.bars) {
        for (const PlacedEvent& placed : bar.events)
            drawNote(painter, glyphs, placed);
        drawBeams(painter, bar);
        const double end = bar.x + bar.width;
        const bool final = system.closing && &bar == &system.bars.back();
        if (final) {
            fillLine(painter, {end - kFinalBarLine / 2, 0}, {end - kFinalBarLine / 2, 4}, kFinalBarLine);
            fillLine(painter, {end - kFinalBarLine - 0.6, 0}, {end - kFinalBarLine - 0.6, 4}, kBarLine);
        } else {
            fillLine(painter, {end - kBarLine / 2, 0}, {end - kBarLine / 2, 4}, kBarLine);
        }
    }
    for (const PlacedTie& tie : system.ties)
        drawTie(painter, tie);
    painter.restore();
}

//! The tempo as a quarter note equal to its beats a minute, over the first system's start.
void drawTempo(QPainter& painter, Glyphs& glyphs, const ScoreLayout& score, const StaffSystem& first)
{
    const QPointF at(first.left + 1.0, first.top - 3.4);
    painter.save();
    painter.translate(at);
    painter.scale(0.75, 0.75);
    drawGlyph(painter, glyphs["note-quarter"], {0, 0});
    painter.restore();
    drawText(painter, QCoreApplication::translate("Score", "= %1").arg(score.tempo), at + QPointF(1.0, 0.5),
             kTempoSize, Qt::AlignLeft);
}

} // namespace

void paintPage(QPainter& painter, const ScoreLayout& score, std::size_t index, const QRectF& page)
{
    const ScorePage& sheet = score.pages.at(index);
    Glyphs glyphs;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One scale both ways: a page of other proportions than A4 takes the score at its width.
    const double scale = std::min(page.width() / score.width, page.height() / score.height);
    painter.translate(page.left() + (page.width() - score.width * scale) / 2, page.top());
    painter.scale(scale, scale);
    if (sheet.number == 1) {
        drawText(painter, score.title, {score.width / 2, 14}, kTitleSize, Qt::AlignHCenter);
        if (!sheet.systems.empty())
            drawTempo(painter, glyphs, score, sheet.systems.front());
    }
    for (const StaffSystem& system : sheet.systems)
        drawSystem(painter, glyphs, system);
    drawText(painter,
             QCoreApplication::translate("Score", "%1 / %2").arg(sheet.number).arg(score.pages.size()),
             {score.width / 2, score.height - 8}, kPageNumberSize, Qt::AlignHCenter);
    painter.restore();
}

bool paintScore(QPagedPaintDevice& device, const ScoreLayout& score)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter begins at the printable area's corner; the score is laid out on the whole sheet.
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRectF page =
        QRectF(layout.fullRectPixels(dpi)).translated(-QPointF(layout.paintRectPixels(dpi).topLeft()));
    for (std::size_t i = 0; i < score.pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, score, i, page);
    }
    return painter.end();
}

std::expected<void, WriteError> writeScorePdf(QIODevice& device, const ScoreLayout& score)
{
    // The document is made in memory and written in one piece, so a device that fails is told
    // as the other writers tell it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(score.title);
        pdf.setCreator(QStringLiteral("Tunewright"));
        if (!paintScore(pdf, score))
            return std::unexpected(writeErrorFromErrno(EIO));
    }
    return writeAll(device, buffer.data());
}

} // namespace tw::engraving
