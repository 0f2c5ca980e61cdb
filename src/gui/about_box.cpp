#include "gui/about_box.h"

#include "core/message.h"
#include "tunewright/version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::gui {

namespace {

//! Lines break only where a Japanese reader breaks them: between the phrases marked "|".
//! The line breaker would break anywhere among kana and kanji ("ア/プリケーション"), so
//! within a phrase a word joiner (U+2060, drawn as nothing) holds the characters together.
QString breakBetweenPhrases(QStringView marked)
{
    constexpr QChar kWordJoiner(0x2060);
    QString text;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == u'|')
            continue;
        text += marked[i];
        const bool phraseGoesOn = i + 1 < marked.size() && marked[i + 1] != u'|' && marked[i + 1] != u'\n'
            && marked[i] != u'\n';
        if (phraseGoesOn)
            text += kWordJoiner;
    }
    return text;
}

const QString kDescription = breakBetweenPhrases(
    u"Chimeboxで|演奏する|ことが|できる|メロディデータを|作成する|アプリケーションです。");

// Our own notice: the licence the program is given under and the absence of any warranty.
const QString kDisclaimer = breakBetweenPhrases(
    u"この|プログラムは|MIT ライセンスの|もとで|配布される|フリーソフトウェアです。|"
    u"ライセンスの|条件に|従い、|誰でも|自由に|使用、|複製、|改変、|再配布|できます。\n"
    u"この|プログラムは|現状の|まま|提供され、|明示・黙示を|問わず、|いかなる|保証も|ありません。|"
    u"使用に|よって|生じた|損害に|ついて、|作者は|一切の|責任を|負いません。");

constexpr int kIconSize = 48;
constexpr int kTextWidth = 360;  // the wrapped texts keep the box narrow and fixed

QFrame* dividingLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* wrappedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent),
      picIcon(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      lblDescription(wrappedLabel(QStringLiteral("lblDescription"), kDescription, this)),
      lblDisclaimer(wrappedLabel(QStringLiteral("lblDisclaimer"), kDisclaimer, this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(windowIcon().pixmap(kIconSize, kIconSize));
    picIcon->setFixedSize(kIconSize, kIconSize);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont smallFont = lblDisclaimer->font();
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.9);
    lblDisclaimer->setFont(smallFont);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::cmdOK_Click);

    auto* names = new QVBoxLayout;
    names->addWidget(lblTitle);
    names->addWidget(lblVersion);
    names->addStretch();
    auto* head = new QHBoxLayout;
    head->setSpacing(16);
    head->addWidget(picIcon, 0, Qt::AlignTop);
    head->addLayout(names, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->setContentsMargins(20, 18, 20, 16);
    box->setSpacing(12);
    box->addLayout(head);
    box->addWidget(dividingLine(this));
    box->addWidget(lblDescription);
    box->addWidget(dividingLine(this));
    box->addWidget(lblDisclaimer);
    box->addLayout(buttons);

    Form_Load();
}

void AboutBox::Form_Load()
{
    setWindowTitle(kAppTitle + QStringLiteral(" の ﾊﾞｰｼﾞｮﾝ情報"));
    lblVersion->setText(QLatin1String(kVersionText));
    lblTitle->setText(kAppTitle);
}

void AboutBox::cmdOK_Click()
{
    // The box deletes itself on close; the next showing loads a new one.
    accept();
}

void AboutBox::reject()
{
    cmdOK_Click();
}

} // namespace tw::gui
