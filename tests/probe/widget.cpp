// Must not build against a widget-free target: its include path holds no
// widget header.
#include <QWidget>

int ProbeWidget() { return sizeof(QWidget); }
