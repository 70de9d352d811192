#include "ShoeWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "GameSession.h"
#include "HandEntry.h"
#include "Outcome.h"
#include "Shoe.h"

namespace drevanto {

namespace {

QString CardsText(const std::vector<Rank>& cards) {
    QStringList keys;
    for (const Rank card : cards) keys << QString(QChar::fromLatin1(RankKey(card)));
    return keys.join(QLatin1Char(' '));
}

QString SideText(const QString& side, const std::vector<Rank>& cards, int total) {
    if (cards.empty()) return side + QStringLiteral("：");
    return QStringLiteral("%1：%2　（%3點）").arg(side, CardsText(cards)).arg(total);
}

QString MarksText(HandMarks marks) {
    QStringList names;
    for (const HandMarks mark : {kBankerPair, kPlayerPair, kNatural})
        if (marks & mark) names << MarkLabel(mark);
    return names.join(QStringLiteral("、"));
}

}  // namespace

ShoeWindow::ShoeWindow(const GameSession& game, const HandEntry& entry, int decks, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), entry_(entry) {
    setObjectName(QStringLiteral("ShoeWindow"));
    setWindowTitle(QStringLiteral("牌靴"));

    Decks = new QSpinBox;
    Decks->setObjectName(QStringLiteral("ShoeDecks"));
    Decks->setRange(Shoe::kFewestDecks, Shoe::kMostDecks);
    Decks->setValue(decks);
    Decks->setSuffix(QStringLiteral(" 副牌"));
    // the keyboard belongs to the cards; the decks are chosen by a click
    Decks->setFocusPolicy(Qt::ClickFocus);
    NewShoeButton = new QPushButton(QStringLiteral("新牌靴"));
    NewShoeButton->setObjectName(QStringLiteral("NewShoe"));
    NewShoeButton->setFocusPolicy(Qt::NoFocus);
    ShoeNumber = new QLabel;
    ShoeNumber->setObjectName(QStringLiteral("ShoeNumber"));
    auto* shoeRow = new QHBoxLayout;
    shoeRow->addWidget(Decks);
    shoeRow->addWidget(NewShoeButton);
    shoeRow->addWidget(ShoeNumber, 1);

    Left = new QLabel;
    Left->setObjectName(QStringLiteral("ShoeLeft"));
    Left->setTextFormat(Qt::PlainText);

    PlayerCards = new QLabel;
    PlayerCards->setObjectName(QStringLiteral("PlayerCards"));
    BankerCards = new QLabel;
    BankerCards->setObjectName(QStringLiteral("BankerCards"));
    Result = new QLabel;
    Result->setObjectName(QStringLiteral("CardsResult"));
    Refusal = new QLabel;
    Refusal->setObjectName(QStringLiteral("CardRefusal"));
    Refusal->setStyleSheet(QStringLiteral("color: #c00000"));
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    for (QLabel* label : {PlayerCards, BankerCards, Result}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(large);
    }
    PlayerCards->setStyleSheet(QStringLiteral("color: #0000c0"));
    BankerCards->setStyleSheet(QStringLiteral("color: #c00000"));

    auto* pad = new QGridLayout;
    for (int i = 0; i < kRankCount; ++i) {
        const Rank rank = RankAt(i);
        Pad[i] = new QPushButton(QString(QChar::fromLatin1(RankKey(rank))));
        Pad[i]->setObjectName(QStringLiteral("Card%1").arg(QChar::fromLatin1(RankKey(rank))));
        Pad[i]->setFocusPolicy(Qt::NoFocus);
        Pad[i]->setFixedWidth(36);
        connect(Pad[i], &QPushButton::clicked, this, [this, rank] { Key(rank); });
        pad->addWidget(Pad[i], i / 7, i % 7);
    }
    auto* back = new QPushButton(QStringLiteral("退牌"));
    back->setObjectName(QStringLiteral("CardBack"));
    back->setFocusPolicy(Qt::NoFocus);
    back->setToolTip(QStringLiteral("Backspace"));
    connect(back, &QPushButton::clicked, this, [this] { Back(); });
    pad->addWidget(back, 1, 6);

    marks_ = new QWidget;
    auto* marksRow = new QHBoxLayout(marks_);
    marksRow->setContentsMargins(0, 0, 0, 0);
    Armed = new QLabel;
    Armed->setObjectName(QStringLiteral("ArmedMarks"));
    Armed->setTextFormat(Qt::PlainText);

    BurnButton = new QPushButton(QStringLiteral("燒牌"));
    BurnButton->setObjectName(QStringLiteral("Burn"));
    BurnButton->setCheckable(true);
    BurnButton->setFocusPolicy(Qt::NoFocus);
    BurnButton->setToolTip(QStringLiteral("按下時，輸入的牌是亮出的燒牌，離開牌靴而不屬於任何一手"));
    BurnedCards = new QLabel;
    BurnedCards->setObjectName(QStringLiteral("BurnedCards"));
    BurnedCards->setTextFormat(Qt::PlainText);
    auto* burnRow = new QHBoxLayout;
    burnRow->addWidget(BurnButton);
    burnRow->addWidget(BurnedCards, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(shoeRow);
    layout->addWidget(Left);
    layout->addWidget(PlayerCards);
    layout->addWidget(BankerCards);
    layout->addWidget(Result);
    layout->addLayout(pad);
    layout->addWidget(marks_);
    layout->addWidget(Armed);
    layout->addLayout(burnRow);
    layout->addWidget(Refusal);
    layout->addStretch();

    connect(NewShoeButton, &QPushButton::clicked, this, [this] { emit NewShoeAsked(Decks->value()); });
    connect(Decks, &QSpinBox::valueChanged, this, [this](int value) { emit DecksChosen(value); });
    connect(Decks, &QSpinBox::editingFinished, this, [this] { setFocus(); });
    connect(BurnButton, &QPushButton::toggled, this, [this] { Show(); });
    setFocusPolicy(Qt::StrongFocus);
    Show();
}

void ShoeWindow::AddMarkToggles(const std::array<QAction*, 3>& toggles) {
    for (QAction* toggle : toggles) {
        auto* button = new QToolButton;
        button->setDefaultAction(toggle);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setObjectName(toggle->objectName() + QStringLiteral("Button"));
        marks_->layout()->addWidget(button);
        addAction(toggle);  // its shortcut works here too
    }
    static_cast<QHBoxLayout*>(marks_->layout())->addStretch();
}

bool ShoeWindow::Burning() const { return BurnButton->isChecked(); }

void ShoeWindow::Show(const QString& refusal) {
    const Shoe& shoe = game_.CurrentShoe();
    ShoeNumber->setText(QStringLiteral("第 %1 靴").arg(game_.ShoeNumber()));
    QStringList left;
    for (int i = 0; i < kRankCount; ++i)
        left << QStringLiteral("%1:%2").arg(QChar::fromLatin1(RankKey(RankAt(i)))).arg(shoe.LeftByRank()[i]);
    Left->setText(QStringLiteral("剩餘 %1 張　").arg(shoe.TotalLeft()) + left.join(QLatin1Char(' ')));

    const DealtHand& hand = entry_.Hand();
    PlayerCards->setText(SideText(QStringLiteral("閒"), hand.PlayerCards(), hand.PlayerTotal()));
    BankerCards->setText(SideText(QStringLiteral("莊"), hand.BankerCards(), hand.BankerTotal()));
    if (hand.IsComplete()) {
        HandMarks marks =
            static_cast<HandMarks>((hand.BankerPair() ? kBankerPair : 0) |
                                   (hand.PlayerPair() ? kPlayerPair : 0) | (hand.Natural() ? kNatural : 0));
        const QString result = hand.Outcome() == kTieCode
                                   ? QStringLiteral("和局")
                                   : OutcomeLabel(hand.Outcome()) + QStringLiteral("贏");
        const QString marksText = MarksText(marks);
        Result->setText(marksText.isEmpty()
                            ? result + QStringLiteral("　（Enter 記錄）")
                            : result + QStringLiteral("　") + marksText + QStringLiteral("　（Enter 記錄）"));
    } else {
        Result->setText(hand.Cards().empty() ? QStringLiteral("請依發牌順序輸入：閒、莊、閒、莊、補牌")
                                             : QStringLiteral("發牌中…"));
    }
    const HandMarks armed = entry_.Armed();
    Armed->setText(armed == 0 ? QStringLiteral("下一手未選標記")
                              : QStringLiteral("下一手已選：") + MarksText(armed));
    Armed->setStyleSheet(armed == 0 ? QString() : QStringLiteral("color: #c00000; font-weight: bold"));
    BurnedCards->setText(game_.Burned().empty() ? QStringLiteral("本靴無燒牌")
                                                : QStringLiteral("燒牌：") + CardsText(game_.Burned()));
    BurnButton->setStyleSheet(Burning() ? QStringLiteral("color: #c00000; font-weight: bold") : QString());
    Refusal->setText(refusal);
}

void ShoeWindow::Key(Rank card) {
    if (Burning())
        emit BurnKeyed(card);
    else
        emit CardKeyed(card);
}

void ShoeWindow::Back() {
    if (Burning())
        emit ReturnBurnedKeyed();
    else
        emit TakeBackKeyed();
}

void ShoeWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        if (event->key() == Qt::Key_Backspace) {
            Back();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit OutcomeKeyed();
            return;
        }
        const QString text = event->text();
        if (text.size() == 1 && text[0].unicode() < 0x80) {
            if (const std::optional<Rank> card = RankFromKey(text[0].toLatin1())) {
                Key(*card);
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void ShoeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus();
    Show();
}

}  // namespace drevanto
