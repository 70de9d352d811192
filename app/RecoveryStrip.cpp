#include "RecoveryStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace drevanto {

RecoveryStrip::RecoveryStrip(QWidget* parent)
    : QFrame(parent),
      text_(new QLabel(this)),
      recover_(new QPushButton(this)),
      discard_(new QPushButton(this)) {
    setObjectName(QStringLiteral("RecoveryStrip"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xC2));  // a pale note over the road
    setPalette(shade);
    recover_->setText(QStringLiteral("恢復(&R)"));
    discard_->setText(QStringLiteral("捨棄(&D)"));
    recover_->setObjectName(QStringLiteral("ButtonRecover"));
    discard_->setObjectName(QStringLiteral("ButtonDiscard"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(recover_);
    layout->addWidget(discard_);
    connect(recover_, &QPushButton::clicked, this, &RecoveryStrip::Recover);
    connect(discard_, &QPushButton::clicked, this, &RecoveryStrip::Discard);
    hide();
}

void RecoveryStrip::Offer(int hands, bool damaged) {
    QString text = QStringLiteral("恢復上次未存檔的牌局（%1 手）").arg(hands);
    if (damaged) text += QStringLiteral("；其後的紀錄已損壞，無法讀取");
    text_->setText(text);
    recover_->show();
    discard_->setText(QStringLiteral("捨棄(&D)"));
    show();
}

void RecoveryStrip::OfferNothing() {
    text_->setText(QStringLiteral("上次未存檔的牌局已損壞，無法恢復"));
    recover_->hide();
    discard_->setText(QStringLiteral("捨棄(&D)"));
    show();
}

void RecoveryStrip::Notice(const QString& text) {
    text_->setText(text);
    recover_->hide();
    discard_->setText(QStringLiteral("關閉"));
    show();
}

QString RecoveryStrip::Text() const { return text_->text(); }

}  // namespace drevanto
