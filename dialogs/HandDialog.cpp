/*
 * Edits one hand, with its outcome, stakes, marks and cards, starting from an existing hand or
 * from blank boxes. The widgets are built once, and Fill loads them for each showing; it has to
 * run first, since it sets the shoe that goes to entry_ with every keyed card. A key from the
 * cards box changes entry_, and ShowCards then redraws the texts and marks from it. On OK, accept
 * reads the widgets back, and only a hand that passes its checks is stored in hand_ and closes the
 * dialog.
 */
#include "HandDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include "CardsBox.h"
#include "ErrorText.h"
#include "Stake.h"

namespace drevanto {

namespace {

// The order is shared: outcomes_[i], its text and its object name stand for kOutcomes[i]. KeyCard
// also indexes outcomes_ by the number OutcomeOf gives, so that numbering must be banker 0, player
// 1, tie 2.
constexpr std::array<char, 3> kOutcomes = {kBankerCode, kPlayerCode, kTieCode};
// Same order as marks_ and its texts; each entry is a bit that is tested and set on its own.
constexpr std::array<HandMarks, 3> kMarks = {kBankerPair, kPlayerPair, kNatural};

QString CardsText(const std::vector<Rank>& cards) {
    QStringList keys;
    for (const Rank card : cards) keys << QString(QChar::fromLatin1(RankKey(card)));
    return keys.join(QLatin1Char(' '));
}

// A stake as a stake box holds it: its whole units, or for an amount the
// boxes cannot hold (a hand-edited record's) its ledger text.
QString StakeText(Money stake) {
    // The whole units must also survive being read back: 3000000000 units are outside 32 bits,
    // StakeFromText gives 0 for them, and the ledger text is used instead.
    if (stake % kMoneyScale == 0 && StakeFromText(QString::number(stake / kMoneyScale)) == stake)
        return QString::number(stake / kMoneyScale);
    return MoneyToText(stake, QLatin1Char('.'));
}

}  // namespace

HandDialog::HandDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HandDialog"));
    Build();
}

// Tab visits the widgets in the order they are created here, so moving a block changes the tab
// order as well as the layout.
void HandDialog::Build() {
    auto* layout = new QVBoxLayout(this);

    auto* outcomeRow = new QHBoxLayout;
    outcomeRow->addWidget(new QLabel(tr("開出："), this));
    // Fill reaches this group through outcomes_[0]->group(), so the outcome buttons must all
    // belong to it.
    auto* group = new QButtonGroup(this);
    const std::array<QString, 3> outcomeTexts = {tr("莊(&B)"), tr("閒(&P)"), tr("和(&T)")};
    const std::array<const char*, 3> outcomeNames = {"OutcomeBanker", "OutcomePlayer", "OutcomeTie"};
    for (std::size_t i = 0; i < outcomes_.size(); ++i) {
        outcomes_[i] = new QRadioButton(outcomeTexts[i], this);
        outcomes_[i]->setObjectName(QString::fromLatin1(outcomeNames[i]));
        group->addButton(outcomes_[i]);
        outcomeRow->addWidget(outcomes_[i]);
    }
    outcomeRow->addStretch();
    layout->addLayout(outcomeRow);

    auto* stakeRow = new QHBoxLayout;
    const std::array<QString, 3> stakeTexts = {tr("買莊(&1)"), tr("買閒(&2)"), tr("買和(&3)")};
    const std::array<const char*, 3> stakeNames = {"StakeBanker", "StakePlayer", "StakeTie"};
    for (std::size_t i = 0; i < stakes_.size(); ++i) {
        stakes_[i] = new QLineEdit(this);
        stakes_[i]->setObjectName(QString::fromLatin1(stakeNames[i]));
        auto* label = new QLabel(stakeTexts[i], this);
        // The & shortcut in a label works through its buddy: Alt+1 moves the focus to the first
        // stake box.
        label->setBuddy(stakes_[i]);
        stakeRow->addWidget(label);
        stakeRow->addWidget(stakes_[i]);
    }
    layout->addLayout(stakeRow);

    auto* markRow = new QHBoxLayout;
    markRow->addWidget(new QLabel(tr("標記："), this));
    const std::array<QString, 3> markTexts = {tr("莊對(&Z)"), tr("閒對(&X)"), tr("天牌(&N)")};
    const std::array<const char*, 3> markNames = {"MarkBankerPair", "MarkPlayerPair", "MarkNatural"};
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i] = new QCheckBox(markTexts[i], this);
        marks_[i]->setObjectName(QString::fromLatin1(markNames[i]));
        markRow->addWidget(marks_[i]);
    }
    markRow->addStretch();
    layout->addLayout(markRow);

    auto* cardsLabel = new QLabel(tr("牌(&C)："), this);
    cards_ = new CardsBox(this);
    cards_->setObjectName(QStringLiteral("Cards"));
    cardsLabel->setBuddy(cards_);
    connect(cards_, &CardsBox::CardKeyed, this, &HandDialog::KeyCard);
    connect(cards_, &CardsBox::TakeBackKeyed, this, &HandDialog::TakeBack);
    auto* cardsRow = new QHBoxLayout;
    cardsRow->addWidget(cardsLabel);
    cardsRow->addWidget(cards_, 1);
    layout->addLayout(cardsRow);
    cardsText_ = new QLabel(this);
    cardsText_->setObjectName(QStringLiteral("CardsResult"));
    layout->addWidget(cardsText_);

    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setStyleSheet(QStringLiteral("color: #c00000"));
    // room for a reason kept from the start, so that the dialog does not
    // grow when one is shown
    refusal_->setWordWrap(true);
    refusal_->setMinimumHeight(2 * refusal_->fontMetrics().lineSpacing());
    layout->addWidget(refusal_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(tr("確定"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &HandDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HandDialog::reject);
    layout->addWidget(buttons);
}

// Loads the dialog for one showing and clears what the last one left. Only a change reads
// `current`; for an insertion the outcome, stakes, marks and cards start blank.
void HandDialog::Fill(HandCorrection::Kind kind, int hand, const CorrectedHand& current, const Shoe& shoe) {
    const bool change = kind == HandCorrection::Kind::Change;
    // `hand` counts from 0 and the title from 1: hand 4 is shown as 5.
    setWindowTitle(change ? tr("修改第 %1 局").arg(hand + 1) : tr("在第 %1 局之前插入").arg(hand + 1));
    // an exclusive group keeps one button checked: it lets go for the moment
    outcomes_[0]->group()->setExclusive(false);
    for (std::size_t i = 0; i < outcomes_.size(); ++i)
        outcomes_[i]->setChecked(change && current.result == kOutcomes[i]);
    outcomes_[0]->group()->setExclusive(true);
    const std::array<Money, 3> stakes = {current.stakes.banker, current.stakes.player, current.stakes.tie};
    for (std::size_t i = 0; i < stakes_.size(); ++i) {
        // The amount and the text shown for it are kept as a pair, so that accept can tell an
        // untouched box from an edited one.
        filledStakes_[i] = change ? stakes[i] : 0;
        filledTexts_[i] = change ? StakeText(stakes[i]) : QString();
        stakes_[i]->setText(filledTexts_[i]);
    }
    // Has to be set before ShowCards below, which puts these marks in the boxes when the hand has
    // no cards.
    givenMarks_ = change ? current.dealt.marks : HandMarks{0};
    for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i]->setChecked(givenMarks_ & kMarks[i]);
    shoe_ = shoe;
    entry_.Clear();
    // The hand's own cards take the same path as keyed ones, so shoe_ must already be set and
    // entry_ emptied, or cards from the last showing would come before them.
    if (change)
        for (const Rank card : current.dealt.cards) entry_.Enter(card, shoe_);
    // Drops the result of an earlier showing, which would otherwise still be there after a cancel.
    hand_ = CorrectedHand{};
    ShowCards();
    // The focus starts on the checked outcome, or on the banker's button when none is checked.
    QWidget* first = outcomes_[0];
    for (QRadioButton* outcome : outcomes_)
        if (outcome->isChecked()) first = outcome;
    first->setFocus();
    // sized before it is shown, as every showing is
    layout()->activate();
}

// Gives 0 when no button is checked, as when an insertion opens; accept refuses to close on that.
char HandDialog::ChosenOutcome() const {
    for (std::size_t i = 0; i < outcomes_.size(); ++i)
        if (outcomes_[i]->isChecked()) return kOutcomes[i];
    return 0;
}

HandMarks HandDialog::MarksChecked() const {
    HandMarks marks = 0;
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (marks_[i]->isChecked()) marks |= kMarks[i];
    return marks;
}

// While there is no card the boxes hold the marks given: they come back when
// the last card is taken back.
void HandDialog::KeepGivenMarks() {
    if (entry_.Hand().Cards().empty()) givenMarks_ = MarksChecked();
}

void HandDialog::KeyCard(Rank card) {
    // Has to come before Enter: once a card is in, nothing is kept and ShowCards overwrites the
    // boxes. If the user ticks a mark, keys a card and takes it back, the tick returns.
    KeepGivenMarks();
    const QString refusal = entry_.Enter(card, shoe_);
    // A whole hand picks its outcome button. A refused key leaves the buttons alone, so an outcome
    // the user has chosen since is not overridden.
    if (refusal.isEmpty() && entry_.Hand().IsComplete())
        outcomes_[std::size_t(OutcomeOf(entry_.Outcome()))]->setChecked(true);
    ShowCards(refusal);
}

void HandDialog::TakeBack() {
    KeepGivenMarks();
    // The outcome button stays as it was, even if the hand is no longer whole.
    entry_.TakeBack();
    ShowCards();
}

// The cards on each side with their totals, the cards' outcome once they are
// whole; the marks are the cards' while there are any.
void HandDialog::ShowCards(const QString& refusal) {
    const DealtHand& hand = entry_.Hand();
    const bool withCards = !hand.Cards().empty();
    cards_->setText(withCards ? tr("閒：%1（%2點）　莊：%3（%4點）")
                                    .arg(CardsText(hand.PlayerCards()))
                                    .arg(hand.PlayerTotal())
                                    .arg(CardsText(hand.BankerCards()))
                                    .arg(hand.BankerTotal())
                              : QString());
    if (hand.IsComplete())
        cardsText_->setText(hand.Outcome() == kTieCode ? tr("和局")
                                                       : tr("%1贏").arg(OutcomeName(hand.Outcome())));
    else
        cardsText_->setText(withCards ? tr("發牌中…") : tr("沒有牌：依發牌順序輸入閒、莊、閒、莊、補牌"));
    const HandMarks marks = withCards ? hand.Marks() : givenMarks_;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->setChecked(marks & kMarks[i]);
        // With cards on the table the marks follow from them, so the boxes only show them and
        // cannot be ticked by hand.
        marks_[i]->setEnabled(!withCards);
    }
    // Replaced on every call, so a reason stays up only until the next card key, take-back or
    // Fill.
    refusal_->setText(refusal);
}

// Works on a local hand: each refusal shows its reason and returns with the dialog still open and
// hand_ unchanged.
void HandDialog::accept() {
    CorrectedHand hand;
    hand.result = ChosenOutcome();
    if (hand.result == 0) {
        refusal_->setText(tr("請選擇這一局開出莊、閒或和"));
        return;
    }
    const std::array<QString, 3> negative = {tr("下注買莊的金額不能少於零"), tr("下注買閒的金額不能少於零"),
                                             tr("下注買和的金額不能少於零")};
    std::array<Money, 3> stakes{};
    for (std::size_t i = 0; i < stakes_.size(); ++i) {
        const QString text = stakes_[i]->text();
        // An untouched box gives back the exact amount it was filled with, since a ledger text
        // with a decimal point would read as 0. An edited text follows the stake box rule, so an
        // emptied box counts as 0.
        stakes[i] = text == filledTexts_[i] ? filledStakes_[i] : StakeFromText(text);
        // Both "-5" and "$FFFFFFFF", which reads as -1, end here; the first negative stake gets
        // the focus.
        if (stakes[i] < 0) {
            refusal_->setText(negative[i]);
            stakes_[i]->setFocus();
            return;
        }
    }
    hand.stakes = Stakes{stakes[0], stakes[1], stakes[2]};
    hand.dealt.cards = entry_.Hand().Cards();
    if (!hand.dealt.cards.empty()) {
        try {
            GameSession::CheckedMarks(hand.result, hand.dealt.cards);
        } catch (const TextError& error) {
            refusal_->setText(error.Text());
            return;
        }
    } else {
        // Without cards the boxes are enabled and hold the user's own ticks.
        hand.dealt.marks = MarksChecked();
    }
    hand_ = hand;
    QDialog::accept();
}

}  // namespace drevanto
