/*
 * Turns key presses on a focusable label into card and take-back signals, leaving the label's text
 * to the code that receives them.
 */
#include "CardsBox.h"

#include <QKeyEvent>
#include <optional>

namespace drevanto {

CardsBox::CardsBox(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(2 * fontMetrics().height());
    // the box that takes the keys shows it
    setStyleSheet(QStringLiteral("drevanto--CardsBox:focus { border: 2px solid palette(highlight); }"));
}

void CardsBox::keyPressEvent(QKeyEvent* event) {
    // Keypad digits carry KeypadModifier, so it is masked out to let them name cards too; with
    // Ctrl or Alt held the key goes to QLabel instead.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        if (event->key() == Qt::Key_Backspace) {
            emit TakeBackKeyed();
            return;
        }
        const QString text = event->text();
        if (text.size() == 1 && text[0].unicode() < 0x80) {
            if (const std::optional<Rank> card = RankFromKey(text[0].toLatin1())) {
                emit CardKeyed(*card);
                return;
            }
        }
    }
    QLabel::keyPressEvent(event);
}

}  // namespace drevanto
