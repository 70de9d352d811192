#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

namespace drevanto {

// A control of a window, found by its object name (the name the layout gives
// it). A name the window does not hold, or a control of another type, fails
// the test at once rather than handing it a null pointer.
template <class Control>
Control* Child(const QObject& window, const char* name) {
    auto* control = dynamic_cast<Control*>(window.findChild<QObject*>(QString::fromLatin1(name)));
    if (control == nullptr) throw std::logic_error(std::string("the window holds no control ") + name);
    return control;
}

}  // namespace drevanto
