// How the main window is put together: every control in its place, the
// splitters, the tab order and the wiring of the handlers.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "AnchoredPanel.h"
#include "AskRoadStrip.h"
#include "DrevantoMainForm.h"
#include "Exports.h"
#include "Fonts.h"
#include "GameViews.h"
#include "HandCorrections.h"
#include "LedgerView.h"
#include "PictureMenu.h"
#include "RecoveryOffers.h"
#include "RecoveryStrip.h"
#include "RoadImage.h"
#include "RoadPanel.h"
#include "SetupDialog.h"

namespace drevanto {

namespace {

// The design adds up: 212 for the main road, 3 for the splitter's handle, 160 for the derived
// roads and 151 for the button panel make 526. Changing one height means changing another, or the
// design height given to the main road's panel no longer agrees with the size the splitter gives
// it.
constexpr int kClientWidth = 758;
constexpr int kClientHeight = 526;
constexpr int kButtonPanelHeight = 151;
constexpr int kOthersRoadHeight = 160;
constexpr int kMainRoadDesignHeight = 212;
// Where the main road's picture lies in its panel's design.
constexpr QRect kMainRoadPicture(1, 1, 756, 175);
// The first two derived roads are 250 wide by design, and the third takes the 252 that remain. The
// minimum is lower than the design width, so that there is something to drag: three panels at 200
// and two handles of 3 need 606 pixels in all.
constexpr int kDerivedPanelWidth = 250;
constexpr int kDerivedPanelMinimum = 200;

// Changes one role in a copy of the widget's own palette and puts the copy back, so the other
// roles stay as they were. WindowText is the role a label draws its text in.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// A plain child widget paints no background of its own, so the colour shows only because
// autoFillBackground is on; it is then filled from the palette's Window role. The rectangle is in
// the parent's coordinates.
QWidget* NewColorFrame(QWidget* parent, const QRect& rect, const QColor& color) {
    auto* frame = new QWidget(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    frame->setGeometry(rect);
    return frame;
}

// The face comes before the caption: a caption set first would be measured,
// and its glyphs loaded, in a face the box never shows.
QGroupBox* NewGroupBox(const QString& name, const QString& title, const QFont& font) {
    // The box starts without a parent. Each caller hands it to PanelButton->Place straight away,
    // and the controls made inside it afterwards take over its font.
    auto* box = new QGroupBox;
    box->setObjectName(name);
    box->setFont(font);
    box->setTitle(title);
    return box;
}

// An ampersand in the caption gives the button its Alt key, as in "莊(&B)" for Alt+B. The button
// gets no object name here, so a new one needs an entry in NameControls.
QPushButton* NewButton(QWidget* parent, const QString& caption, const QRect& rect) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(rect);
    return button;
}

// The trial buttons' picture: a 16 x 16 square of the side's colour inside a
// one-pixel border that stays transparent.
QIcon TrialPicture(const QColor& color) {
    // A new pixmap holds undefined pixels, hence the transparent fill before anything is drawn.
    // The square covers pixels 1 to 16 each way, which leaves rows and columns 0 and 17 clear.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 16, 16, color);
    return QIcon(pixmap);
}

// The rectangle is that of the edit box alone; the caption is placed outside it, so the caller
// must leave room above the box or to its left. The caption is a separate label under the same
// parent, in the parent's font.
QLineEdit* NewLabeledEdit(QWidget* parent, const QString& caption, const QRect& rect, bool captionAbove) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(rect);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(edit);
    // The label must have its final size before it is moved, since both positions are worked out
    // from it. Beside a box at x = 136, a caption 48 pixels wide starts at 136 - 48 - 3 = 85,
    // centred on the box's height.
    label->adjustSize();
    constexpr int kSpacing = 3;
    if (captionAbove)
        label->move(rect.x(), rect.y() - label->height() - kSpacing);
    else
        label->move(rect.x() - label->width() - kSpacing, rect.y() + (rect.height() - label->height()) / 2);
    return edit;
}

// The order matters: a combo box takes a completer only once it is editable, and becoming editable
// is also what gives it the default completer that is removed below. The three stake boxes share
// one size, so the caller gives just the position.
QComboBox* NewStakeBox(QWidget* parent, int x, int y) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // typing a stake does not add a preset
    // No inline completion from the presets: the stake is exactly what was
    // typed ("100" must not become "1000").
    box->setCompleter(nullptr);
    box->setGeometry(x, y, 81, 21);
    return box;
}

}  // namespace

// The steps depend on each other: the ledger model comes first because BuildGrid shows it, every
// control exists before the tab order, the names and the wiring are set, and FormCreate runs once
// the handlers and views are connected. The prompter and the file dialogs are dereferenced on the
// way, so the services must supply both; the setup dialog may come later through UseSetupDialog.
TMainForm::TMainForm(const MainFormServices& services, QWidget* parent)
    : QWidget(parent), SetupDlg(services.setupDialog), services_(services), prompter_(services.prompter) {
    ledger_ = new LedgerModel(session_.Rows(), this);

    setObjectName(QStringLiteral("MainForm"));
    ShowDocument();
    // Child widgets inherit this font unless they are given their own, as the group boxes are. It
    // is set before the panels are built, so that labels are measured in the face they will show.
    setFont(PixelFont(kArial, 11));
    resize(kClientWidth, kClientHeight);

    // No margins and no spacing, so that the design heights add up exactly. With stretch 1 against
    // 0, the roads take all the height gained when the window grows.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildRoadPanels();
    BuildButtonPanel();
    layout->addWidget(SplitterRoads, 1);
    layout->addWidget(PanelButton, 0);
    SetTabOrder();
    NameControls();
    ConnectHandlers();
    AddFileShortcuts();
    AddExportMenus();
    ConnectViews();

    CentreOnScreen();
    FormCreate();
    ComboBoxBetBanker->setFocus();  // a stake can be typed at once
    RecoveryStripMain = new RecoveryStrip;
    // along the top of the main road's picture, which gives it room
    roads_[kMainRoad]->PlaceTopBand(RecoveryStripMain, kMainRoadPicture);
    // Both slots look up offers_ when they run, not when they are connected, so they can be wired
    // before it is made. It has to exist by the time the strip can be clicked.
    connect(RecoveryStripMain, &RecoveryStrip::Recover, this,
            [this] { GuardedCall([this] { RecoverOffered(); }); });
    connect(RecoveryStripMain, &RecoveryStrip::Discard, this,
            [this] { GuardedCall([this] { offers_->DiscardOffered(); }); });
    // Made after the strip, which it takes by reference. Offering comes last of all, when the
    // window is complete and a recovered game has controls to be shown in.
    offers_ = std::make_unique<RecoveryOffers>(*RecoveryStripMain, *prompter_, services_.dataFolder,
                                               services_.settledJournals);
    offers_->OfferRecovery();
}

// The journal is closed in the body, while all members are still whole. Since session_ is declared
// after offers_, it is destroyed before it, and a closing left to the destructor of RecoveryOffers
// would come too late to read the game.
TMainForm::~TMainForm() { offers_->Close(session_); }

// The whole window, frame included, goes to the middle of the screen. The
// frame's size is known only once a window manager has framed the window, so
// the first move after that centres it again.
void TMainForm::CentreOnScreen() {
    // Without a screen the window stays where it is. The available area leaves out task bars and
    // may not start at 0, so its origin is added: on a 1920 x 1040 area at (0, 0), a framed window
    // of 774 x 565 goes to (573, 237).
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect desk = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(desk.x() + (desk.width() - frame.width()) / 2, desk.y() + (desk.height() - frame.height()) / 2);
}

// The base class handles the event first, so the visibility and geometry tested below are already
// up to date. Its answer is returned unchanged; the two steps here are extras that do not consume
// the event.
bool TMainForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show && scrollGridOnShow_) {
        // The flag is cleared so that the scrolling happens once. Later shows, such as after the
        // window was hidden, leave the ledger where the user scrolled it.
        scrollGridOnShow_ = false;
        StringGridGame->scrollTo(StringGridGame->currentIndex());
    }
    // The frame counts as known when the framed size differs from the inner one. On a platform
    // that adds no frame the two stay equal, and the first centring stands.
    if (!frameCentred_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        frameGeometry().size() != size()) {
        // Set before the move, because moving the window sends a Move event that comes back
        // through this method. Set afterwards, it could let the window centre itself again from
        // within its own move.
        frameCentred_ = true;
        CentreOnScreen();
    }
    return handled;
}

// ---------------------------------------------------------------- layout

void TMainForm::BuildRoadPanels() {
    RoadPanel* mainRoad = new RoadPanel(
        {QStringLiteral("MainRoad"), tr("大路"), QSize(kClientWidth, kMainRoadDesignHeight), QSize(1500, 800),
         kMainRoadPicture, QPoint(8, 183), QRect(605, 180, 150, 31), 10, 50, true});
    roads_[kMainRoad] = mainRoad;
    // The picture is given the session's own results and marks by address, not as copies made
    // here. The derived roads further down have no wins and losses to show and pass null instead.
    mainRoad->Image()->SetRoad(session_.MainRoad(), &session_.WinLose());
    mainRoad->Image()->SetMarks(&session_.Record().Marks);
    // The free strip between the label and the slider asks the roads.
    AskRoadStripMain = new AskRoadStrip;
    AskRoadStripMain->setObjectName(QStringLiteral("AskRoadStripMain"));
    // It begins after the label, which is wider in some languages than here.
    const QLabel* label = mainRoad->findChild<QLabel*>(QStringLiteral("LabelMainRoad"));
    // The panel must contain a label with exactly this name. The strip ends at x = 600, five
    // pixels before the slider, whatever the label's width: a label from 8 to 37 leaves the start
    // at 52, while one from 8 to 67 moves it to 75 and narrows the strip to 525.
    const int stripLeft = std::max(52, label->geometry().right() + 8);
    mainRoad->Place(AskRoadStripMain, QRect(stripLeft, 182, 600 - stripLeft, 24),
                    AnchorLeft | AnchorRight | AnchorBottom);

    roads_[kBigEyeRoad] =
        BuildDerivedRoadPanel(QStringLiteral("BigEyeRoad"), kDerivedPanelWidth, 248, tr("大眼仔"));
    roads_[kSmallRoad] =
        BuildDerivedRoadPanel(QStringLiteral("SmallRoad"), kDerivedPanelWidth, 248, tr("小路"));
    // The cockroach panel takes the rest of the width: 758 - 2 * (250 + 3).
    roads_[kCockroachRoad] = BuildDerivedRoadPanel(
        QStringLiteral("CockroachRoad"), kClientWidth - 2 * (kDerivedPanelWidth + 3), 245, tr("「小強」路"));
    roads_[kBigEyeRoad]->Image()->SetRoad(session_.Derived().bigEye, nullptr);
    roads_[kSmallRoad]->Image()->SetRoad(session_.Derived().small, nullptr);
    roads_[kCockroachRoad]->Image()->SetRoad(session_.Derived().cockroach, nullptr);

    // The order in which the panels are added is their order from left to right, and the stretch
    // factors and sizes below go by the same index. The last panel alone has a stretch, so it
    // takes the extra width. As children cannot collapse, dragging a handle stops at a panel's
    // minimum width.
    SplitterOthersRoad = new QSplitter(Qt::Horizontal);
    SplitterOthersRoad->setObjectName(QStringLiteral("SplitterOthersRoad"));
    SplitterOthersRoad->setHandleWidth(3);
    SplitterOthersRoad->setChildrenCollapsible(false);
    for (RoadPanel* road : {roads_[kBigEyeRoad], roads_[kSmallRoad], roads_[kCockroachRoad]})
        SplitterOthersRoad->addWidget(road);
    SplitterOthersRoad->setStretchFactor(0, 0);
    SplitterOthersRoad->setStretchFactor(1, 0);
    SplitterOthersRoad->setStretchFactor(2, 1);
    SplitterOthersRoad->setSizes(
        {kDerivedPanelWidth, kDerivedPanelWidth, kClientWidth - 2 * (kDerivedPanelWidth + 3)});
    // Handles exist only once the panels have been added. Handle n lies before panel n, and Qt
    // keeps handle 0 hidden, so the first visible one is number 1.
    SplitterOthersRoad->handle(1)->setObjectName(QStringLiteral("Splitter2"));
    SplitterOthersRoad->handle(2)->setObjectName(QStringLiteral("Splitter3"));

    PanelOthersRoad = new QWidget;
    PanelOthersRoad->setObjectName(QStringLiteral("PanelOthersRoad"));
    auto* othersLayout = new QVBoxLayout(PanelOthersRoad);
    othersLayout->setContentsMargins(0, 0, 0, 0);
    othersLayout->addWidget(SplitterOthersRoad);

    SplitterRoads = new QSplitter(Qt::Vertical);
    SplitterRoads->setObjectName(QStringLiteral("SplitterRoads"));
    SplitterRoads->setHandleWidth(3);
    SplitterRoads->setChildrenCollapsible(false);
    SplitterRoads->addWidget(roads_[kMainRoad]);
    SplitterRoads->addWidget(PanelOthersRoad);
    // Extra height goes to the main road; the derived roads keep theirs until
    // the user drags the bar.
    SplitterRoads->setStretchFactor(0, 1);
    SplitterRoads->setStretchFactor(1, 0);
    SplitterRoads->setSizes({kClientHeight - kButtonPanelHeight - kOthersRoadHeight - 3, kOthersRoadHeight});
    SplitterRoads->handle(1)->setObjectName(QStringLiteral("Splitter1"));
}

// The slider's left edge follows the design width, so that its right edge meets the panel's: at
// 250 it starts at 110 and at 252 at 112, and adding its 140 pixels gives 250 and 252. The
// picture's width is passed separately and is not derived from the panel's.
RoadPanel* TMainForm::BuildDerivedRoadPanel(const QString& name, int designWidth, int scrollWidth,
                                            const QString& caption) {
    // Kept at the bottom right as designed in a 250-pixel panel.
    auto* panel = new RoadPanel({name, caption, QSize(designWidth, kOthersRoadHeight), QSize(800, 500),
                                 QRect(1, 1, scrollWidth, 125), QPoint(8, 130),
                                 QRect(110 + designWidth - kDerivedPanelWidth, 126, 140, 31), 5, 30, false});
    panel->setMinimumWidth(kDerivedPanelMinimum);
    return panel;
}

// The panel must exist before the groups, which place themselves on it. They form three columns:
// stakes, results and system from x = 8 to 321, profit and trial from 328 to 545, and the ledger
// from 552 to 753. With the height fixed, resizing the window changes just the panel's width.
void TMainForm::BuildButtonPanel() {
    PanelButton = new AnchoredPanel(QSize(kClientWidth, kButtonPanelHeight), this);
    PanelButton->setObjectName(QStringLiteral("PanelButton"));
    PanelButton->setFixedHeight(kButtonPanelHeight);
    BuildBetGroup();
    BuildGameResultGroup();
    BuildProfitGroup();
    BuildTryGroup();
    BuildSystemGroup();
    BuildGrid();
}

void TMainForm::BuildBetGroup() {
    GroupBoxBet = NewGroupBox(QStringLiteral("GroupBoxBet"), tr("下注"), PixelFont(kMingLiU, 11, true));
    PanelButton->Place(GroupBoxBet, QRect(8, 4, 313, 49));
    Label1 = new QLabel(tr("莊"), GroupBoxBet);
    Label1->move(8, 24);
    SetTextColor(Label1, Qt::red);
    ComboBoxBetBanker = NewStakeBox(GroupBoxBet, 20, 16);
    ComboBoxBetBanker->setObjectName(QStringLiteral("ComboBoxBetBanker"));
    Label2 = new QLabel(tr("閒"), GroupBoxBet);
    Label2->move(112, 24);
    SetTextColor(Label2, Qt::blue);
    ComboBoxBetPlayer = NewStakeBox(GroupBoxBet, 124, 16);
    ComboBoxBetPlayer->setObjectName(QStringLiteral("ComboBoxBetPlayer"));
    Label3 = new QLabel(tr("和"), GroupBoxBet);
    Label3->move(216, 24);
    ComboBoxBetTie = NewStakeBox(GroupBoxBet, 228, 16);
    ComboBoxBetTie->setObjectName(QStringLiteral("ComboBoxBetTie"));
    // The box and the editor inside it are both watched, so that eventFilter sees the key
    // whichever of the two receives it.
    for (QComboBox* box : {ComboBoxBetBanker, ComboBoxBetPlayer, ComboBoxBetTie}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    // No layout manages these labels, so each is fitted to its text here; otherwise it would keep
    // the default size of a new child widget.
    for (QLabel* label : {Label1, Label2, Label3}) label->adjustSize();
}

void TMainForm::BuildGameResultGroup() {
    GroupBoxGameResult =
        NewGroupBox(QStringLiteral("GroupBoxGameResult"), tr("開出結果"), PixelFont(kMingLiU, 11, true));
    PanelButton->Place(GroupBoxGameResult, QRect(8, 56, 313, 49));
    // Fixed colours around the result buttons; they do not follow the palette.
    PanelColorBanker = NewColorFrame(GroupBoxGameResult, QRect(4, 12, 56, 33), Qt::red);
    PanelColorPlayer = NewColorFrame(GroupBoxGameResult, QRect(60, 12, 57, 33), Qt::blue);
    PanelColorTie = NewColorFrame(GroupBoxGameResult, QRect(116, 12, 57, 33), Qt::black);
    // Made after the colour frames, so the buttons lie on top of them. The Banker frame starts at
    // (4, 12) and its button at (8, 16), which leaves a coloured rim about four pixels wide.
    ButtonBanker = NewButton(GroupBoxGameResult, tr("莊(&B)"), QRect(8, 16, 49, 25));
    ButtonPlayer = NewButton(GroupBoxGameResult, tr("閒(&P)"), QRect(64, 16, 49, 25));
    ButtonTie = NewButton(GroupBoxGameResult, tr("和(&T)"), QRect(120, 16, 49, 25));
    ButtonBack = NewButton(GroupBoxGameResult, tr("回一步"), QRect(176, 16, 49, 25));
    ButtonClear = NewButton(GroupBoxGameResult, tr("清除資料(&C)"), QRect(232, 16, 73, 25));
    // Without this the buttons would inherit the group box's MingLiU face.
    for (QPushButton* button : {ButtonBanker, ButtonPlayer, ButtonTie, ButtonBack, ButtonClear})
        button->setFont(PixelFont(kArial, 11));

    // One action stands for the step back: ConnectHandlers makes the button trigger it, so a click
    // and Alt+Backspace take the same path. The shortcut works only because the action is also
    // added to the window.
    ActionBack = new QAction(tr("回一步"), this);
    ActionBack->setObjectName(QStringLiteral("ActionBack"));
    ActionBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    ActionBack->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionBack);
}

void TMainForm::BuildProfitGroup() {
    GroupBoxProfit = NewGroupBox(QStringLiteral("GroupBoxProfit"), tr("利潤"), PixelFont(kMingLiU, 11));
    PanelButton->Place(GroupBoxProfit, QRect(328, 4, 217, 101));
    LabeledEditProfit = NewLabeledEdit(GroupBoxProfit, tr("上鋪利潤"), QRect(8, 32, 73, 19), true);
    LabeledEditTax = NewLabeledEdit(GroupBoxProfit, tr("上鋪抽水"), QRect(8, 72, 73, 19), true);
    LabeledEditTotProfit = NewLabeledEdit(GroupBoxProfit, tr("累積利潤"), QRect(136, 16, 73, 19), false);
    LabeledEditTotTax = NewLabeledEdit(GroupBoxProfit, tr("累積抽水"), QRect(136, 44, 73, 19), false);
    LabeledEditTotNetProfit = NewLabeledEdit(GroupBoxProfit, tr("累積純利"), QRect(136, 72, 73, 19), false);
    LabeledEditProfit->setObjectName(QStringLiteral("LabeledEditProfit"));
    LabeledEditTax->setObjectName(QStringLiteral("LabeledEditTax"));
    LabeledEditTotProfit->setObjectName(QStringLiteral("LabeledEditTotProfit"));
    LabeledEditTotTax->setObjectName(QStringLiteral("LabeledEditTotTax"));
    LabeledEditTotNetProfit->setObjectName(QStringLiteral("LabeledEditTotNetProfit"));
}

void TMainForm::BuildSystemGroup() {
    GroupBoxSystem = NewGroupBox(QStringLiteral("GroupBoxSystem"), tr("系統"), PixelFont(kMingLiU, 11));
    PanelButton->Place(GroupBoxSystem, QRect(8, 108, 313, 41));
    ButtonSave = NewButton(GroupBoxSystem, tr("存檔"), QRect(8, 12, 49, 21));
    ButtonLoad = NewButton(GroupBoxSystem, tr("開啟舊檔"), QRect(64, 12, 65, 21));
    ButtonPrint = NewButton(GroupBoxSystem, tr("列印"), QRect(136, 12, 49, 21));
    SpeedButtonUseGrid = new QToolButton(GroupBoxSystem);
    SpeedButtonUseGrid->setObjectName(QStringLiteral("SpeedButtonUseGrid"));
    SpeedButtonUseGrid->setText(tr("使用格線"));
    // Starts pressed, so it has to agree with the grid setting the window's style begins with. The
    // handler is tied to the clicked signal, which setChecked does not send, so checking the
    // button from code redraws nothing.
    SpeedButtonUseGrid->setCheckable(true);
    SpeedButtonUseGrid->setChecked(true);
    SpeedButtonUseGrid->setGeometry(192, 12, 57, 21);
    ButtonSetup = NewButton(GroupBoxSystem, tr("設定(&S)"), QRect(256, 12, 49, 21));
}

void TMainForm::BuildTryGroup() {
    GroupBoxTry = NewGroupBox(QStringLiteral("GroupBoxTry"), tr("試路"), PixelFont(kMingLiU, 11));
    PanelButton->Place(GroupBoxTry, QRect(328, 108, 217, 41));
    ButtonTryBanker = NewButton(GroupBoxTry, tr("試莊"), QRect(8, 12, 65, 21));
    ButtonTryBanker->setIcon(TrialPicture(Qt::red));
    ButtonTryPlayer = NewButton(GroupBoxTry, tr("試閒"), QRect(80, 12, 57, 21));
    ButtonTryPlayer->setIcon(TrialPicture(Qt::blue));
    // The icons are shown at the size TrialPicture draws them, so they are not scaled and the
    // border stays one pixel wide.
    for (QPushButton* button : {ButtonTryBanker, ButtonTryPlayer}) button->setIconSize(QSize(18, 18));
    ButtonTryFinish = NewButton(GroupBoxTry, tr("試路完畢"), QRect(142, 12, 67, 21));
    // There is no trial hand to end when the window opens.
    ButtonTryFinish->setEnabled(false);
}

void TMainForm::BuildGrid() {
    StringGridGame = new LedgerView;
    StringGridGame->setObjectName(QStringLiteral("StringGridGame"));
    StringGridGame->verticalHeader()->hide();  // before the model, or it measures the rows' numbers
    StringGridGame->setModel(ledger_);
    // The minimum is lowered first, because a style's own minimum row height can be more than 15
    // pixels. The same is done for the columns below.
    StringGridGame->verticalHeader()->setMinimumSectionSize(15);
    StringGridGame->verticalHeader()->setDefaultSectionSize(15);
    StringGridGame->horizontalHeader()->setMinimumSectionSize(5);
    StringGridGame->horizontalHeader()->setDefaultSectionSize(40);
    StringGridGame->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGridGame->horizontalHeader()->setHighlightSections(false);
    StringGridGame->horizontalHeader()->setFixedHeight(15);  // as high as the body rows
    // Column widths can be set only when the model has supplied the columns, and must follow the
    // default size, which resizes them all. ColumnWidths must have an entry for each of the
    // kLedgerColumnCount columns.
    for (int column = 0; column < kLedgerColumnCount; ++column)
        StringGridGame->setColumnWidth(column, LedgerModel::ColumnWidths()[column]);
    StringGridGame->setShowGrid(true);
    StringGridGame->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGridGame->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGridGame->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridGame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridGame->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGridGame->setTabKeyNavigation(false);
    StringGridGame->setFocusPolicy(Qt::ClickFocus);  // the Tab key skips the ledger
    PanelButton->Place(StringGridGame, QRect(552, 8, 201, 138), AnchorAll);
}

// Controls made by the little factories above get their names here.
void TMainForm::NameControls() {
    // The pointers are copied into this table when the method runs, so every control listed must
    // have been built by then. Controls not listed here, such as the stake and profit boxes, are
    // named where they are made.
    const std::pair<QObject*, const char*> names[] = {
        {Label1, "Label1"},
        {Label2, "Label2"},
        {Label3, "Label3"},
        {PanelColorBanker, "PanelColorBanker"},
        {PanelColorPlayer, "PanelColorPlayer"},
        {PanelColorTie, "PanelColorTie"},
        {ButtonBanker, "ButtonBanker"},
        {ButtonPlayer, "ButtonPlayer"},
        {ButtonTie, "ButtonTie"},
        {ButtonBack, "ButtonBack"},
        {ButtonClear, "ButtonClear"},
        {ButtonSave, "ButtonSave"},
        {ButtonLoad, "ButtonLoad"},
        {ButtonPrint, "ButtonPrint"},
        {ButtonSetup, "ButtonSetup"},
        {ButtonTryBanker, "ButtonTryBanker"},
        {ButtonTryPlayer, "ButtonTryPlayer"},
        {ButtonTryFinish, "ButtonTryFinish"},
    };
    for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));
}

// Group by group: stakes, outcomes, the profit boxes (read-only, but reached
// by Tab so their figures can be selected and copied), trial, system. The
// ledger is left out.
void TMainForm::SetTabOrder() {
    QWidget* const chain[] = {ComboBoxBetBanker,
                              ComboBoxBetPlayer,
                              ComboBoxBetTie,
                              ButtonBanker,
                              ButtonPlayer,
                              ButtonTie,
                              ButtonBack,
                              ButtonClear,
                              LabeledEditProfit,
                              LabeledEditTax,
                              LabeledEditTotProfit,
                              LabeledEditTotTax,
                              LabeledEditTotNetProfit,
                              ButtonTryBanker,
                              ButtonTryPlayer,
                              ButtonTryFinish,
                              ButtonSave,
                              ButtonLoad,
                              ButtonPrint,
                              SpeedButtonUseGrid,
                              ButtonSetup};
    // Each call links one control to the next, so 21 controls need 20 links; the test on i + 1
    // keeps the last step from reading past the end. The controls must already be in the same
    // window for the links to hold.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
    for (QLineEdit* box : {LabeledEditProfit, LabeledEditTax, LabeledEditTotProfit, LabeledEditTotTax,
                           LabeledEditTotNetProfit})
        box->setFocusPolicy(Qt::StrongFocus);
}

// Context menus: each road picture saves or copies itself whole, the ledger
// exports itself as CSV.
void TMainForm::AddExportMenus() {
    auto addAction = [this](QWidget* widget, const QString& caption, void (TMainForm::*handler)()) {
        auto* action = new QAction(caption, widget);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
        widget->addAction(action);
        // With this policy Qt builds the context menu from the widget's own list of actions, in
        // the order they were added.
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    };
    const GuardedStep guarded = [this](const std::function<void()>& step) { GuardedCall(step); };
    for (RoadPanel* road : roads_) {
        RoadImage* image = road->Image();
        // The picture is made when the command is used, not when the menu is built, so it shows
        // the road as it stands at that moment.
        AddPictureMenu(image, *services_.fileDialogs, guarded, [image] { return WholePicture(*image); });
    }
    addAction(StringGridGame, tr("匯出 CSV…"), &TMainForm::ExportLedgerCsv);
}

// The views beside the window: they follow what the window shows, and what
// they ask of the game goes through the window's handlers.
void TMainForm::ConnectViews() {
    const std::vector<QWidget*> buttons{GroupBoxBet, GroupBoxGameResult};
    const ViewedWindow window{roads_[kMainRoad]->Image(), StringGridGame,        roads_[kMainRoad], buttons,
                              services_.settingsPath,     services_.settingsName};
    Views = new GameViews(*this, ViewedGame{session_, entry_, style_.palette, chosenDecks_}, window,
                          services_.fileDialogs,
                          [this](const std::function<void()>& step) { GuardedCall(step); });
    Views->setObjectName(QStringLiteral("Views"));
    // after the views' own commands on the main road's menu
    ActionDragonTail = AddDragonTailToggle(roads_[kMainRoad]->Image(), [this](bool on) {
        GuardedCall([this, on] { ActionDragonTailClick(on); });
    });
    // These are direct calls within one thread, so the views have dealt with a signal before the
    // emit returns. ShowCorrected makes use of that order: it announces the replaced game before
    // it resets the ledger and refreshes.
    connect(this, &TMainForm::GameShown, Views, &GameViews::GameChanged);
    connect(this, &TMainForm::GameReplaced, Views, &GameViews::GameReplaced);
    connect(this, &TMainForm::EntryChanged, Views, &GameViews::EntryChanged);
    connect(this, &TMainForm::StakesEdited, Views, &GameViews::StakesEdited);
    // Ties a request from the views to a method of the window and passes on whatever the signal
    // carries, so the method must accept the signal's arguments. Each call goes through
    // GuardedCall, so an error is shown like one from a button.
    auto onAsked = [this](auto signal, auto handler) {
        connect(Views, signal, this,
                [this, handler](auto... value) { GuardedCall([&] { (this->*handler)(value...); }); });
    };
    onAsked(&GameViews::MarkToggled, &TMainForm::ToggleMark);
    onAsked(&GameViews::CardKeyed, &TMainForm::EnterCard);
    onAsked(&GameViews::TakeBackKeyed, &TMainForm::TakeBackCard);
    onAsked(&GameViews::BurnKeyed, &TMainForm::BurnCard);
    onAsked(&GameViews::ReturnBurnedKeyed, &TMainForm::ReturnBurnedCard);
    onAsked(&GameViews::OutcomeKeyed, &TMainForm::PressCardsOutcome);
    onAsked(&GameViews::NewShoeAsked, &TMainForm::NewShoe);
    onAsked(&GameViews::DecksChosen, &TMainForm::ChooseDecks);
    // Made last, as it takes the views and the ledger's grid by reference.
    corrections_ = new HandCorrections(*this, *StringGridGame, *Views, *prompter_,
                                       [this](const std::function<void()>& step) { GuardedCall(step); });
}

// Alt+Backspace is the window's step back, and Ctrl+Z its undo of a
// correction, even while a stake is being typed: the stake boxes' editors
// must not claim them for themselves (as an undo of their text).
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to the focused widget before it looks for a shortcut, and a widget that
    // accepts it gets the key as ordinary typing. Returning true here, without accepting, keeps it
    // from the editor, so the shortcut runs. The modifiers must match exactly: Ctrl+Shift+Z still
    // reaches the editor.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::AltModifier) return true;
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::ConnectHandlers() {
    auto onClick = [this](QAbstractButton* button, void (TMainForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded(handler); });
    };
    onClick(ButtonBanker, &TMainForm::ButtonBankerClick);
    onClick(ButtonPlayer, &TMainForm::ButtonPlayerClick);
    onClick(ButtonTie, &TMainForm::ButtonTieClick);
    onClick(ButtonClear, &TMainForm::ButtonClearClick);
    onClick(ButtonTryBanker, &TMainForm::ButtonTryBankerClick);
    onClick(ButtonTryPlayer, &TMainForm::ButtonTryPlayerClick);
    onClick(ButtonTryFinish, &TMainForm::ButtonTryFinishClick);
    onClick(SpeedButtonUseGrid, &TMainForm::SpeedButtonUseGridClick);
    onClick(ButtonSave, &TMainForm::ButtonSaveClick);
    onClick(ButtonLoad, &TMainForm::ButtonLoadClick);
    onClick(ButtonPrint, &TMainForm::ButtonPrintClick);
    onClick(ButtonSetup, &TMainForm::ButtonSetupClick);
    // The button only triggers the action, and the handler hangs on the action alone. Connecting
    // the button to the handler as well would take back two hands with one click.
    connect(ButtonBack, &QAbstractButton::clicked, ActionBack, &QAction::trigger);
    connect(ActionBack, &QAction::triggered, this, [this] { Guarded(&TMainForm::ButtonBackClick); });

    // A slider's position is the bead size its road is drawn with from then on.
    auto onSlide = [this](RoadPanel* road, void (TMainForm::*handler)()) {
        // The signal also comes when code moves the slider, not just when the user does, and not
        // when the value stays the same. The new size is stored before the handler runs, because
        // the handler draws with it.
        connect(road->Slider(), &QSlider::valueChanged, this, [this, road, handler](int size) {
            road->SetCellSize(size);
            Guarded(handler);
        });
    };
    onSlide(roads_[kMainRoad], &TMainForm::TrackBarMainRoadChange);
    onSlide(roads_[kBigEyeRoad], &TMainForm::TrackBarBigEyeRoadChange);
    onSlide(roads_[kSmallRoad], &TMainForm::TrackBarSmallRoadChange);
    onSlide(roads_[kCockroachRoad], &TMainForm::TrackBarCockRoachRoadChange);

    // Any change of the text counts, including a preset chosen from the list or a text set by
    // code. All three texts are sent each time, so a listener need not know which box changed.
    for (QComboBox* box : {ComboBoxBetBanker, ComboBoxBetPlayer, ComboBoxBetTie})
        connect(box, &QComboBox::editTextChanged, this, [this] {
            emit StakesEdited(ComboBoxBetBanker->currentText(), ComboBoxBetPlayer->currentText(),
                              ComboBoxBetTie->currentText());
        });
}

}  // namespace drevanto
