#include "JournalNote.h"

#include <QCoreApplication>

namespace drevanto {

QString JournalNote(JournalProblem problem, bool offering) {
    switch (problem) {
        case JournalProblem::None:
            return QString();
        case JournalProblem::FolderUnusable:
            return offering ? QCoreApplication::translate(
                                  "drevanto::JournalNote",
                                  "恢復紀錄無法保存（資料夾無法寫入），恢復的牌局存檔前不會保留")
                            : QCoreApplication::translate(
                                  "drevanto::JournalNote",
                                  "恢復紀錄無法保存（資料夾無法寫入），本次不保留未存檔的牌局");
        case JournalProblem::CannotKeepUp:
            return QCoreApplication::translate(
                "drevanto::JournalNote",
                "恢復紀錄無法寫入（磁碟已滿或無法寫入），請先存檔；磁碟有空間後會自動恢復保存");
    }
    return QString();
}

}  // namespace drevanto
