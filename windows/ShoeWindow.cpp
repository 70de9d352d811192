#include "ShoeWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "GameSession.h"
#include "HandEntry.h"
#include "NextHandOdds.h"
#include "OddsMemo.h"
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
    if (cards.empty()) return side + ShoeWindow::tr("：");
    return ShoeWindow::tr("%1：%2　（%3點）").arg(side, CardsText(cards)).arg(total);
}

QString MarksText(HandMarks marks) {
    QStringList names;
    for (const HandMarks mark : {kBankerPair, kPlayerPair, kNatural})
        if (marks & mark) names << MarkName(mark);
    return names.join(ShoeWindow::tr("、"));
}

constexpr std::array<OddsBet, 5> kBets = {OddsBet::Banker, OddsBet::Player, OddsBet::Tie, OddsBet::BankerPair,
                                          OddsBet::PlayerPair};

const QString kFavourableStyle = QStringLiteral("color: #008000; font-weight: bold");

// The figure, marked plainly when it is in the player's favour.
void ShowWorth(QLabel* label, const std::optional<ExactFraction>& worth) {
    if (!worth) {
        label->clear();
        label->setStyleSheet(QString());
        return;
    }
    const bool favourable = Favourable(*worth);
    label->setText(favourable ? SignedText(*worth) + ShoeWindow::tr("　有利") : SignedText(*worth));
    label->setStyleSheet(favourable ? kFavourableStyle : QString());
}

}  // namespace

ShoeWindow::ShoeWindow(const GameSession& game, const HandEntry& entry, OddsMemo& memo, const int& decks,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), entry_(entry), memo_(memo), chosenDecks_(decks) {
    setObjectName(QStringLiteral("ShoeWindow"));
    setWindowTitle(tr("牌靴"));

    Decks = new QSpinBox;
    Decks->setObjectName(QStringLiteral("ShoeDecks"));
    Decks->setRange(Shoe::kFewestDecks, Shoe::kMostDecks);
    Decks->setValue(decks);
    Decks->setSuffix(tr(" 副牌"));
    Decks->setToolTip(tr("新牌靴的副數；本靴還沒發牌時也用於本靴"));
    // the keyboard belongs to the cards; the decks are chosen by a click, and
    // a number typed counts once it is whole (Enter or leaving the box)
    Decks->setFocusPolicy(Qt::ClickFocus);
    Decks->setKeyboardTracking(false);
    Decks->installEventFilter(this);
    NewShoeButton = new QPushButton(tr("新牌靴"));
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
    auto* back = new QPushButton(tr("退牌"));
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

    BurnButton = new QPushButton(tr("燒牌"));
    BurnButton->setObjectName(QStringLiteral("Burn"));
    BurnButton->setCheckable(true);
    BurnButton->setFocusPolicy(Qt::NoFocus);
    BurnButton->setToolTip(tr("按下時，輸入的牌是亮出的燒牌，離開牌靴而不屬於任何一手"));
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
    layout->addLayout(BuildOdds());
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

QLayout* ShoeWindow::BuildOdds() {
    auto* grid = new QGridLayout;
    const auto plain = [](const QString& text = QString()) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(1);
    grid->addWidget(plain(tr("下一手")), 0, 0);
    grid->addWidget(plain(tr("機率")), 0, 1, Qt::AlignRight);
    grid->addWidget(plain(tr("每注 100 的期望")), 0, 2, Qt::AlignRight);
    const QString names[] = {OutcomeName(kBankerCode), OutcomeName(kPlayerCode), OutcomeName(kTieCode),
                             MarkName(kBankerPair), MarkName(kPlayerPair)};
    const char16_t* objectNames[] = {u"Banker", u"Player", u"Tie", u"BankerPair", u"PlayerPair"};
    for (std::size_t i = 0; i < kBets.size(); ++i) {
        const QString name = QString::fromUtf16(objectNames[i]);
        Chance[i] = plain();
        Chance[i]->setObjectName(name + QStringLiteral("Chance"));
        Worth[i] = plain();
        Worth[i]->setObjectName(name + QStringLiteral("Worth"));
        const int row = int(i) + 1;
        grid->addWidget(plain(names[i]), row, 0);
        grid->addWidget(Chance[i], row, 1, Qt::AlignRight);
        grid->addWidget(Worth[i], row, 2, Qt::AlignRight);
    }
    NaturalChance = plain();
    NaturalChance->setObjectName(QStringLiteral("NaturalChance"));
    grid->addWidget(plain(MarkName(kNatural)), 6, 0);
    grid->addWidget(NaturalChance, 6, 1, Qt::AlignRight);
    StakesWorth = plain();
    StakesWorth->setObjectName(QStringLiteral("StakesWorth"));
    grid->addWidget(plain(tr("所下注碼的期望")), 7, 0, 1, 2);
    grid->addWidget(StakesWorth, 7, 2, Qt::AlignRight);
    OddsNote = plain();
    OddsNote->setObjectName(QStringLiteral("OddsNote"));
    OddsNote->setWordWrap(true);
    grid->addWidget(OddsNote, 8, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    return grid;
}

void ShoeWindow::ShowOdds() {
    const RankCounts& left = game_.CurrentShoe().LeftByRank();
    if (countedFrom_ != left) {
        odds_ = memo_.Odds(left);
        countedFrom_ = left;
    }
    const bool counted = odds_.state == ShoeOdds::State::Counted;
    const std::uint64_t chances[] = {odds_.banker, odds_.player, odds_.tie, odds_.bankerPair,
                                     odds_.playerPair};
    for (std::size_t i = 0; i < kBets.size(); ++i) {
        Chance[i]->setText(counted ? PercentText(chances[i], odds_.total) : QString());
        ShowWorth(Worth[i], ExpectationPer100(odds_, kBets[i]));
    }
    NaturalChance->setText(counted ? PercentText(odds_.natural, odds_.total) : QString());
    QStringList notes;
    if (!counted) notes << tr("牌靴剩餘不足一手");
    if (odds_.incomplete != 0)
        notes << tr("%1 的牌序無法成局").arg(PercentText(odds_.incomplete, odds_.total));
    if (const int unknown = HandsWithoutCardsInShoe(game_.Record()))
        notes << tr("本靴有 %1 手未記牌，其牌不計").arg(unknown);
    OddsNote->setText(notes.join(tr("；")));
    ShowStakesWorth();
}

void ShoeWindow::ShowStakes(const QString& banker, const QString& player, const QString& tie) {
    stakeTexts_ = {banker, player, tie};
    ShowStakesWorth();
}

void ShoeWindow::ShowStakesWorth() {
    const std::optional<Stakes> stakes = StakesToWeigh(stakeTexts_[0], stakeTexts_[1], stakeTexts_[2]);
    std::optional<ExactFraction> worth;
    if (stakes) worth = StakesExpectation(odds_, stakes->banker, stakes->player, stakes->tie);
    // in units of money, not its ten-thousandths
    if (worth) worth->denominator *= kMoneyScale;
    ShowWorth(StakesWorth, worth);
}

bool ShoeWindow::Burning() const { return BurnButton->isChecked(); }

// The shoe's decks beside its number; the box holds the decks chosen for a
// new shoe, and says so where they are not the shoe's.
void ShoeWindow::ShowDecks() {
    const int decks = game_.CurrentShoe().Decks();
    const bool differ = decks != chosenDecks_;
    ShoeNumber->setText(differ ? tr("第 %1 靴　%2 副牌").arg(game_.ShoeNumber()).arg(decks)
                               : tr("第 %1 靴").arg(game_.ShoeNumber()));
    const QSignalBlocker quiet(Decks);
    const QString prefix = differ ? tr("新牌靴 ") : QString();
    if (Decks->prefix() != prefix) Decks->setPrefix(prefix);
    if (Decks->value() != chosenDecks_) Decks->setValue(chosenDecks_);
}

void ShoeWindow::Show(const QString& refusal) {
    const Shoe& shoe = game_.CurrentShoe();
    ShowDecks();
    QStringList left;
    for (int i = 0; i < kRankCount; ++i)
        left << QStringLiteral("%1:%2").arg(QChar::fromLatin1(RankKey(RankAt(i)))).arg(shoe.LeftByRank()[i]);
    Left->setText(tr("剩餘 %1 張　").arg(shoe.TotalLeft()) + left.join(QLatin1Char(' ')));

    const DealtHand& hand = entry_.Hand();
    PlayerCards->setText(SideText(tr("閒"), hand.PlayerCards(), hand.PlayerTotal()));
    BankerCards->setText(SideText(tr("莊"), hand.BankerCards(), hand.BankerTotal()));
    if (hand.IsComplete()) {
        const HandMarks marks = hand.Marks();
        const QString result =
            hand.Outcome() == kTieCode ? tr("和局") : tr("%1贏").arg(OutcomeName(hand.Outcome()));
        const QString marksText = MarksText(marks);
        Result->setText(marksText.isEmpty()
                            ? result + tr("　（Enter 記錄）")
                            : result + QStringLiteral("　") + marksText + tr("　（Enter 記錄）"));
    } else {
        Result->setText(hand.Cards().empty() ? tr("請依發牌順序輸入：閒、莊、閒、莊、補牌") : tr("發牌中…"));
    }
    const HandMarks armed = entry_.Armed();
    Armed->setText(armed == 0 ? tr("下一手未選標記") : tr("下一手已選：") + MarksText(armed));
    Armed->setStyleSheet(armed == 0 ? QString() : QStringLiteral("color: #c00000; font-weight: bold"));
    BurnedCards->setText(game_.Burned().empty() ? tr("本靴無燒牌")
                                                : tr("燒牌：") + CardsText(game_.Burned()));
    BurnButton->setStyleSheet(Burning() ? QStringLiteral("color: #c00000; font-weight: bold") : QString());
    Refusal->setText(refusal);
    ShowOdds();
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

// Enter in the deck box takes the number typed and gives the keys back to
// the cards; it records no hand.
bool ShoeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Decks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Decks->interpretText();
            setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
