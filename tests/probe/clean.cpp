// Builds against a widget-free target: what such a target may include.
#include <QString>

int ProbeClean() { return static_cast<int>(QString(QStringLiteral("ok")).size()); }
