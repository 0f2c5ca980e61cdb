#include "gui/about_box.h"

#include "core/message.h"
#include "gui/texts.h"
#include "tunewright/version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::gui {

namespace {

//! Lines break only where a Japanese reader breaks them: between the phrases marked "|".
//! The line breaker would break anywhere among kana and kanji, even inside a word, so
//! within a phrase a word joiner (U+2060, drawn as nothing) holds the characters together.
//! A text without marks, in a language that puts blanks between its words, breaks there.
QString breakBetweenPhrases(const QString& marked)
{
    if (!marked.contains(u'|'))
        return marked;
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

constexpr int kIconSize = 48;
constexpr int kTextWidth = 360; // the wrapped texts keep the box narrow and fixed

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
      lblDescription(wrappedLabel(QStringLiteral("lblDescription"),
                                  breakBetweenPhrases(texts::kAboutDescription), this)),
      lblDisclaimer(
          wrappedLabel(QStringLiteral("lblDisclaimer"), breakBetweenPhrases(texts::kAboutDisclaimer), this)),
      cmdOK(new QPushButton(texts::kAboutOk, this))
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
    setWindowTitle(texts::kAboutCaption.translated().arg(kAppTitle));
    lblVersion->setText(QLatin1String(kVersionText));
    lblTitle->setText(kAppTitle);
}

void AboutBox::cmdOK_Click()
{
    // The box deletes itself on close; the next showing loads a new one.
    accept();
}

void AboutBox::reject() { cmdOK_Click(); }

} // namespace tw::gui
