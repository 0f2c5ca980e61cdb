// Lays every picture out on one sheet and writes it as a PNG.

#include "gui_app.h"
#include "tool_pictures.h"
#include "codecs/score/tables.h"
#include "gui/art/artwork.h"
#include "gui/art/layout.h"
#include "gui/texts.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace tw;

namespace {

// Places pictures left to right in rows, each under a kLabel-pixel strip for its label, and wraps
// to a new row when the next would pass kWidth minus the margin; y() after a final newRow is the
// height used.
class Sheet {
public:
    explicit Sheet(QPainter& painter) : painter_(painter) {}

    void place(const QPixmap& picture, const QString& label)
    {
        // The wrap is tested before drawing, so a picture moves whole onto the next row.
        if (x_ + picture.width() > kWidth - kMargin)
            newRow();
        painter_.drawPixmap(x_, y_ + kLabel, picture);
        // Label box and advance are at least 40 pixels wide so a narrow picture keeps room for its
        // label; a 16-pixel icon moves x_ by 40 + 10 = 50.
        painter_.drawText(QRect(x_, y_, std::max(picture.width(), 40), kLabel), Qt::AlignLeft, label);
        x_ += std::max(picture.width(), 40) + kMargin;
        // The row's height is its tallest picture plus the label strip, so newRow clears
        // everything in the row.
        rowHeight_ = std::max(rowHeight_, picture.height() + kLabel);
    }
    void newRow()
    {
        x_ = kMargin;
        // A second newRow in a row of nothing adds only the margin, since rowHeight_ is then 0.
        y_ += rowHeight_ + kMargin;
        rowHeight_ = 0;
    }
    int y() const { return y_; }

    static constexpr int kWidth = 1400;

private:
    static constexpr int kMargin = 10;
    static constexpr int kLabel = 14;
    QPainter& painter_;
    int x_ = kMargin;
    int y_ = kMargin;
    int rowHeight_ = 0;
};

QPixmap mainWindow()
{
    // The background with every picture at its place, as the window shows it.
    QPixmap window = art::background();
    QPainter painter(&window);
    // White keys are drawn before black keys, so the black keys, which overlap white ones, lie on
    // top; keyRect is keyboard-relative, hence the translation by the keyboard's corner.
    for (int key = kFirstKey; key <= kLastKey; ++key)
        if (!isBlackKey(key))
            painter.drawPixmap(art::keyRect(key).translated(layout::kKeyboard.topLeft()).topLeft(),
                               art::keyPicture(key, key == 12));
    for (int key = kFirstKey; key <= kLastKey; ++key)
        if (isBlackKey(key))
            painter.drawPixmap(art::keyRect(key).translated(layout::kKeyboard.topLeft()).topLeft(),
                               art::keyPicture(key, key == 18));
    // Entry buttons sit kEntryButtonStep apart along their row; keys 12 and 18 and length 3 are
    // drawn pressed to show that look in place.
    for (int i = 0; i < kLengthCount; ++i)
        painter.drawPixmap(layout::kLengthRow.topLeft() + QPoint(i * layout::kEntryButtonStep, 0),
                           art::lengthPicture(i, i == 3));
    for (int i = 0; i < kRestCount; ++i)
        painter.drawPixmap(layout::kRestRow.topLeft() + QPoint(i * layout::kEntryButtonStep, 0),
                           art::restPicture(i, false));
    const std::pair<QRect, ToolImage> tools[] = {
        {layout::kNew, ToolImage::New},       {layout::kSent, ToolImage::Sent},
        {layout::kEnd, ToolImage::End},       {layout::kPlay, ToolImage::Play},
        {layout::kInsert, ToolImage::Insert}, {layout::kDel, ToolImage::Del},
        {layout::kCopy, ToolImage::Copy},     {layout::kPaste, ToolImage::Paste},
        {layout::kUndo, ToolImage::Undo},     {layout::kOpen, ToolImage::Open},
        {layout::kSave, ToolImage::Save}};
    for (const auto& [place, image] : tools) {
        // Paste and Undo are drawn disabled to show that look among the tools.
        const bool off = image == ToolImage::Paste || image == ToolImage::Undo;
        painter.drawPixmap(place.topLeft(),
                           captionedToolPicture({image}, off ? Look::Disabled : Look::Normal));
    }
    painter.drawPixmap(layout::kSmoke1.topLeft(), art::smoke());
    painter.drawPixmap(layout::kAnime.topLeft(), art::animeFrame(0));
    // The fall's position is kept in twips and turned into pixels by integer division.
    painter.drawPixmap(layout::kFallLeft / layout::kTwipsPerPixel,
                       layout::kFallStartTop / layout::kTwipsPerPixel, art::fallPicture());
    // Translucent magenta outlines mark controls that have no picture; adjusted(0, 0, -1, -1)
    // keeps a one-pixel outline within the rect, since drawRect with that pen covers width + 1
    // columns.
    painter.setPen(QColor(255, 0, 255, 120));
    for (const QRect& spot : {layout::kCheese, layout::kApple, layout::kScoreList, layout::kTitle,
                              layout::kTempo, layout::kPlayStartFrame})
        painter.drawRect(spot.adjusted(0, 0, -1, -1));
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong argument count exits with 2; a failed save with 1; success with 0.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    guiApplication();
    // A fixed 1300-pixel canvas filled light grey; the final copy trims it to the height the sheet
    // used.
    QImage image(Sheet::kWidth, 1300, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xd0, 0xd0, 0xd0));
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    Sheet sheet(painter);

    // The main window and the splash share the first row when both fit in its width.
    sheet.place(mainWindow(), QStringLiteral("main window (magenta: places of other controls)"));
    sheet.place(art::splash(), QStringLiteral("splash"));
    sheet.newRow();
    for (const PictureStore store : everyPictureStore())
        for (const Look look : {Look::Disabled, Look::Normal, Look::Pressed})
            sheet.place(captionedToolPicture(store, look),
                        QStringLiteral("%1/%2").arg(gui::texts::toolCaption(store)).arg(int(look)));
    sheet.newRow();
    for (const bool pressed : {false, true})
        for (int key = kFirstKey; key <= kLastKey; ++key)
            sheet.place(art::keyPicture(key, pressed), QString::number(key));
    sheet.newRow();
    for (const bool pressed : {false, true}) {
        for (int i = 0; i < kLengthCount; ++i)
            sheet.place(art::lengthPicture(i, pressed), QStringLiteral("L%1").arg(i));
        for (int i = 0; i < kRestCount; ++i)
            sheet.place(art::restPicture(i, pressed), QStringLiteral("R%1").arg(i));
    }
    sheet.newRow();
    for (int frame = 0; frame < 3; ++frame)
        sheet.place(art::animeFrame(frame), QStringLiteral("frame %1").arg(frame));
    sheet.place(art::smoke(), QStringLiteral("smoke"));
    sheet.place(art::fallPicture(), QStringLiteral("fall"));
    for (const int pixels : {16, 32, 48, 128})
        sheet.place(art::appIcon().pixmap(pixels), QStringLiteral("icon %1").arg(pixels));
    sheet.newRow();
    // The painter is ended before the image is copied and saved, so all painting is finished in
    // the image.
    painter.end();
    // sheet.y() after the final newRow covers the last row and one margin below it.
    return image.copy(0, 0, Sheet::kWidth, sheet.y()).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
