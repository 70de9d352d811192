#pragma once

#include <QImage>
#include <functional>

class QAction;
class QWidget;

namespace drevanto {

class FileDialogs;

// Runs a step, showing an error it raises as the main window does.
using GuardedStep = std::function<void(const std::function<void()>&)>;

// The context menu every picture of the game has, the roads' and the views'
// alike: "另存圖片…" saves the whole picture as a PNG file where the user
// chooses, "複製圖片" puts it on the clipboard. `picture` makes the pixels
// when a command asks for them.
void AddPictureMenu(QWidget* widget, FileDialogs& dialogs, const GuardedStep& guarded,
                    const std::function<QImage()>& picture);

// The main road's "長龍轉彎(&L)": a checkable command that hands the state the
// user chose to `toggled`. It starts unchecked; the window checks it as the
// settings file says.
QAction* AddDragonTailToggle(QWidget* mainRoad, const std::function<void(bool)>& toggled);

}  // namespace drevanto
