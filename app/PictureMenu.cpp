#include "PictureMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <optional>

#include "Exports.h"
#include "FileDialogs.h"

namespace drevanto {

void AddPictureMenu(QWidget* widget, FileDialogs& dialogs, const GuardedStep& guarded,
                    const std::function<QImage()>& picture) {
    auto* save = new QAction(QCoreApplication::translate("drevanto::PictureMenu", "另存圖片…"), widget);
    QObject::connect(save, &QAction::triggered, widget, [widget, &dialogs, guarded, picture] {
        guarded([&] {
            const std::optional<QString> path = dialogs.SavePicturePath(widget);
            if (path) SaveImagePng(picture(), *path);
        });
    });
    auto* copy = new QAction(QCoreApplication::translate("drevanto::PictureMenu", "複製圖片"), widget);
    QObject::connect(copy, &QAction::triggered, widget,
                     [guarded, picture] { guarded([&] { CopyImageToClipboard(picture()); }); });
    widget->addActions({save, copy});
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* AddDragonTailToggle(QWidget* mainRoad, const std::function<void(bool)>& toggled) {
    auto* toggle =
        new QAction(QCoreApplication::translate("drevanto::PictureMenu", "長龍轉彎(&L)"), mainRoad);
    toggle->setObjectName(QStringLiteral("ActionDragonTail"));
    toggle->setCheckable(true);
    QObject::connect(toggle, &QAction::triggered, mainRoad, toggled);
    mainRoad->addAction(toggle);
    return toggle;
}

}  // namespace drevanto
