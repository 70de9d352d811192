#include "SetupDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include "ColorBox.h"

namespace drevanto {

namespace {

constexpr int kClientWidth = 498;
constexpr int kClientHeight = 278;

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

ColorBox* NewColorBox(QWidget* parent, const char* name, int x, int y) {
    auto* box = new ColorBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, 145, 22);
    return box;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, int x, int y) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(x, y, 145, 97);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);  // Tab moves on; a preset holds no tab
    return memo;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 75, 25);
    return button;
}

// The memo's text exactly as typed or filled: lines joined by "\n", every
// other character (a no-break space too) kept as it is.
QString MemoText(const QPlainTextEdit* memo) {
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace

QString PresetMemoText(const QStringList& presets) {
    QString text = presets.join(QLatin1Char('\n'));
    if (!presets.isEmpty() && presets.constLast().isEmpty()) text += QLatin1Char('\n');
    return text;
}

TSetupDlg::TSetupDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SetupDlg"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    setFixedSize(kClientWidth, kClientHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    UseButtonFaceBackground();

    // Made first, so that it lies beneath the controls it frames.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 482, 225);

    BuildColorRows();
    BuildMemos();
    BuildButtons();
    SetTabOrder();
    OKBtn->setFocus();
}

void TSetupDlg::BuildColorRows() {
    LabelBanker = NewLabel(this, "LabelBanker", tr("開莊顏色"), 24, 24);
    ColorBoxBanker = NewColorBox(this, "ColorBoxBanker", 96, 16);
    LabelBankerWin = NewLabel(this, "LabelBankerWin", tr("開莊顏色(贏)"), 24, 48);
    ColorBoxBankerWin = NewColorBox(this, "ColorBoxBankerWin", 96, 40);
    LabelBankerLose = NewLabel(this, "LabelBankerLose", tr("開莊顏色(輸)"), 24, 72);
    ColorBoxBankerLose = NewColorBox(this, "ColorBoxBankerLose", 96, 64);
    LabelPlayer = NewLabel(this, "LabelPlayer", tr("開閒顏色"), 256, 24);
    ColorBoxPlayer = NewColorBox(this, "ColorBoxPlayer", 328, 16);
    LabelPlayerWin = NewLabel(this, "LabelPlayerWin", tr("開閒顏色(贏)"), 256, 48);
    ColorBoxPlayerWin = NewColorBox(this, "ColorBoxPlayerWin", 328, 40);
    LabelPlayerLose = NewLabel(this, "LabelPlayerLose", tr("開閒顏色(輸)"), 256, 72);
    ColorBoxPlayerLose = NewColorBox(this, "ColorBoxPlayerLose", 328, 64);
}

void TSetupDlg::BuildMemos() {
    LabelBetBanker = NewLabel(this, "LabelBetBanker", tr("買莊注碼"), 24, 112);
    MemoBetBanker = NewMemo(this, "MemoBetBanker", 24, 128);
    LabelBetPlayer = NewLabel(this, "LabelBetPlayer", tr("買閒注碼"), 176, 112);
    MemoBetPlayer = NewMemo(this, "MemoBetPlayer", 176, 128);
    LabelBetTie = NewLabel(this, "LabelBetTie", tr("買和注碼"), 328, 112);
    MemoBetTie = NewMemo(this, "MemoBetTie", 328, 128);
}

void TSetupDlg::BuildButtons() {
    OKBtn = NewButton(this, "OKBtn", tr("OK"), 175, 244);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = NewButton(this, "CancelBtn", tr("Cancel"), 255, 244);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetupDlg::SetTabOrder() {
    QWidget* const chain[] = {
        OKBtn,          CancelBtn,         ColorBoxBanker,     ColorBoxBankerWin, ColorBoxBankerLose,
        ColorBoxPlayer, ColorBoxPlayerWin, ColorBoxPlayerLose, MemoBetBanker,     MemoBetPlayer,
        MemoBetTie};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void TSetupDlg::Fill(const RoadPalette& palette, const QStringList& betBanker, const QStringList& betPlayer,
                     const QStringList& betTie) {
    ColorBoxBanker->SetSelected(palette.Banker);
    ColorBoxBankerWin->SetSelected(palette.BankerWin);
    ColorBoxBankerLose->SetSelected(palette.BankerLose);
    ColorBoxPlayer->SetSelected(palette.Player);
    ColorBoxPlayerWin->SetSelected(palette.PlayerWin);
    ColorBoxPlayerLose->SetSelected(palette.PlayerLose);
    MemoBetBanker->setPlainText(PresetMemoText(betBanker));
    MemoBetPlayer->setPlainText(PresetMemoText(betPlayer));
    MemoBetTie->setPlainText(PresetMemoText(betTie));
}

RoadPalette TSetupDlg::Palette() const {
    RoadPalette palette;
    palette.Banker = ColorBoxBanker->Selected();
    palette.BankerWin = ColorBoxBankerWin->Selected();
    palette.BankerLose = ColorBoxBankerLose->Selected();
    palette.Player = ColorBoxPlayer->Selected();
    palette.PlayerWin = ColorBoxPlayerWin->Selected();
    palette.PlayerLose = ColorBoxPlayerLose->Selected();
    return palette;
}

QString TSetupDlg::BetBankerText() const { return MemoText(MemoBetBanker); }
QString TSetupDlg::BetPlayerText() const { return MemoText(MemoBetPlayer); }
QString TSetupDlg::BetTieText() const { return MemoText(MemoBetTie); }

void TSetupDlg::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    if (opening) {
        MoveToScreenCentre();
        OKBtn->setFocus();
    }
    QDialog::setVisible(visible);
    // The frame's size may be known only now that the window is up.
    if (opening) MoveToScreenCentre();
}

bool TSetupDlg::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange) UseButtonFaceBackground();
    return handled;
}

// The dialog's face is the colour of a button's face, as the desktop gives it.
void TSetupDlg::UseButtonFaceBackground() {
    QPalette palette = QApplication::palette(this);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
    setPalette(palette);
}

// Centred on the screen the dialog is shown on (its owner's, if it has one),
// frame included.
void TSetupDlg::MoveToScreenCentre() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : this;
    const QScreen* screen = owner->screen();
    if (screen == nullptr) return;
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

}  // namespace drevanto
