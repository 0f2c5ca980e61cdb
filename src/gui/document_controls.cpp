#include "gui/window_controls.h"

#include "codecs/score/row_text.h"
#include "core/editor/session.h"
#include "gui/art/layout.h"
#include "gui/place.h"
#include "gui/art/fonts.h"
#include "gui/score_list_widget.h"
#include "gui/texts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tw::gui {

namespace {

// The longest title the width limit can leave is 64 ASCII characters; one
// more lets the 65th reach the limit and be answered as it should, while a
// pasted megabyte is cut before it could raise a message per character.
constexpr int kTitleMaxLength = 65;

struct Heading {
    const char* name;
    TranslatableText text;
    QRect place;
};

constexpr Heading Headings[]{
    {"lblRow1", texts::kRowHeading, layout::kHeadingNo},
    {"lblRow2", texts::kOctaveHeading, layout::kHeadingOct},
    {"Label1", texts::kPitchHeading, layout::kHeadingLine},
    {"Label2", texts::kLengthHeading, layout::kHeadingLine},
};

struct Caption {
    const char* name;
    TranslatableText text;
    QRect place;
    QWidget* buddy;
};

//! Each heading spans its column of the score list: the pitch heading stands in the middle of the
//! pitch field, clear of "Oct" beside it; the lengths of notes and rests are right-aligned
//! against the rows' end, and so is theirs.
void standOverColumns(const QWidget& client, const ScoreListWidget& list)
{
    const auto span = [&list](QLabel* heading, int first, int end, Qt::Alignment side) {
        heading->setGeometry(list.columnX(first), heading->y(), list.columnX(end) - list.columnX(first),
                             heading->height());
        heading->setAlignment(side | Qt::AlignVCenter);
    };
    span(client.findChild<QLabel*>(QStringLiteral("Label1")), kPitchColumn, kPitchEnd, Qt::AlignHCenter);
    span(client.findChild<QLabel*>(QStringLiteral("Label2")), kLengthColumn, kRowTextEnd, Qt::AlignRight);
}

} // namespace

void buildDocumentControls(QWidget& client, WindowWidgets& widgets)
{
    for (const Heading& heading : Headings)
        place<QLabel>(client, QLatin1String(heading.name), heading.place)->setText(heading.text);

    widgets.lstScore = place<ScoreListWidget>(client, QStringLiteral("lstScore"), layout::kScoreList);
    widgets.lstScore->setAccessibleName(texts::kScoreListName);
    standOverColumns(client, *widgets.lstScore);

    widgets.txtTitle = place<QLineEdit>(client, QStringLiteral("txtTitle"), layout::kTitle);
    widgets.txtTitle->setToolTip(texts::kTitleTooltip);
    widgets.txtTitle->setFont(art::rowFont());
    widgets.txtTitle->setMaxLength(kTitleMaxLength);

    widgets.cmbTempo = place<QComboBox>(client, QStringLiteral("cmbTempo"), layout::kTempo);
    widgets.cmbTempo->setToolTip(texts::kTempoTooltip);
    for (const TempoItem& item : TempoItems)
        widgets.cmbTempo->addItem(text(item.text), item.itemData);

    // Each box's label is its buddy: a screen reader names the title box by it and announces the
    // tempo box with it, where on Linux it would read the combo box's value alone.
    const Caption captions[]{
        {"lblTitleCaption", texts::kTitleLabel, layout::kTitleCaption, widgets.txtTitle},
        {"lblTempoCaption", texts::kTempoLabel, layout::kTempoCaption, widgets.cmbTempo}};
    for (const Caption& caption : captions) {
        auto* label = place<QLabel>(client, QLatin1String(caption.name), caption.place);
        label->setText(caption.text);
        label->setBuddy(caption.buddy);
    }
    // The name given stays with the tempo box for the platforms that read it.
    widgets.cmbTempo->setAccessibleName(texts::kTempoLabel);

    auto* frame = place<QFrame>(client, QStringLiteral("Picture1"), layout::kPlayStartFrame);
    auto* options = new QVBoxLayout(frame);
    options->setContentsMargins(6, 0, 0, 0);
    options->setSpacing(0);
    for (std::size_t i = 0; i < widgets.optPlayStart.size(); ++i) {
        auto* option = new QRadioButton(lookup(texts::kPlayStartOptions, int(i)), frame);
        option->setObjectName(QStringLiteral("optPlayStart_%1").arg(i));
        options->addWidget(option);
        widgets.optPlayStart[i] = option;
    }
}

void connectDocumentControls(const WindowWidgets& widgets, Session& session)
{
    // The list shows the session's score model and selects through its selection model, which
    // the editor's commands select with too.
    ScoreListWidget* list = widgets.lstScore;
    ScoreModel& model = session.view.model();
    model.setHeadings(
        {texts::kRowHeading, texts::kOctaveHeading, texts::kPitchHeading, texts::kLengthHeading});
    list->setModel(&model);
    list->setSelectionModel(&session.view.selection());
    QObject::connect(&session.view, &ScoreView::lineSelected, list, [list] {
        list->setFocus(Qt::OtherFocusReason);
        list->scrollTo(list->currentIndex());
    });
    QObject::connect(list, &ScoreListWidget::clickedRow, list, [&session] { session.entry.listClicked(); });
    // Only the user's edits and choices reach the session, which hands the document the new
    // value; the session's own commands that change the title or the tempo do that themselves.
    QObject::connect(widgets.txtTitle, &QLineEdit::textEdited, widgets.txtTitle,
                     [&session](const QString& text) { session.edits.titleChanged(text); });
    QObject::connect(widgets.cmbTempo, &QComboBox::activated, widgets.cmbTempo,
                     [&session](int index) { session.edits.tempoChosen(index); });
    // The options are in PlayStart's order. Where to start playing is no edit of the melody:
    // Saved and the commands stay.
    for (std::size_t i = 0; i < widgets.optPlayStart.size(); ++i)
        QObject::connect(widgets.optPlayStart[i], &QRadioButton::clicked, widgets.optPlayStart[i],
                         [&session, start = PlayStart(i)] { session.document.PlayFrom = start; });
}

} // namespace tw::gui
