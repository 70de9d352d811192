// One start-up, measured from the top of main to the end of the window's
// first paint; prints the milliseconds and the peak memory in kilobytes, and
// exits. "window" starts Drevanto's main window, "window FILE" opens that
// record at start as the program does, and "window FILE hand" then scrolls
// each road to its end, paints, and takes one more hand before it stops;
// "baseline" starts an empty QMainWindow with one label in each of the
// window's two faces, the least any window showing those fonts costs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "../BenchWindow.h"
#include "Fonts.h"
#include "PendingRecord.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace {

// Stops the clock once the watched window has painted for the first time.
class FirstPaint : public QObject {
public:
    FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && elapsed_ < 0) {
            QObject::eventFilter(watched, event);
            QTimer::singleShot(0, [this] {
                elapsed_ = clock_.nsecsElapsed() / 1e6;
                QApplication::quit();
            });
        }
        return false;
    }
    double elapsed_ = -1;

private:
    QElapsedTimer& clock_;
};

std::unique_ptr<QWidget> Baseline() {
    auto window = std::make_unique<QMainWindow>();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* latin = new QLabel(QStringLiteral("Drevanto 莊閒和"));
    latin->setFont(drevanto::PixelFont(drevanto::kArial, 11));
    auto* chinese = new QLabel(QStringLiteral("大路 大眼仔 小路"));
    chinese->setFont(drevanto::PixelFont(drevanto::kMingLiU, 16, true));
    layout->addWidget(latin);
    layout->addWidget(chinese);
    window->setCentralWidget(central);
    window->resize(758, 562);
    return window;
}

// The process's own peak resident memory. getrusage's figure is no use
// here: after fork and exec it starts from the parent's peak, and the
// benchmark that starts this probe has just built a large record.
long PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const bool baseline = argc > 1 && std::strcmp(argv[1], "baseline") == 0;
    // read from the very start, as the program does
    std::optional<drevanto::PendingRecord> early =
        !baseline && argc > 2 ? drevanto::StartNamedRecord(argc - 1, argv + 1) : std::nullopt;
    QApplication app(argc, argv);
    drevanto::RegisterFontSubstitutes();
    std::unique_ptr<drevanto::BenchWindow> program;
    std::optional<drevanto::PendingRecord> named =
        baseline ? std::nullopt : drevanto::NamedRecord(std::move(early), QApplication::arguments().mid(1));
    QWidget* window = nullptr;
    std::unique_ptr<QWidget> plain;
    if (baseline) {
        plain = Baseline();
        window = plain.get();
    } else {
        program = std::make_unique<drevanto::BenchWindow>();
        window = program->form.get();
        if (named) program->form->OpenNamedRecord(*named);
    }
    FirstPaint watch(clock);
    window->installEventFilter(&watch);
    window->show();
    QApplication::exec();
    if (program && argc > 3 && std::strcmp(argv[3], "hand") == 0) {
        drevanto::TMainForm& form = *program->form;
        for (const char* name :
             {"ImageMainRoad", "ImageBigEyeRoad", "ImageSmallRoad", "ImageCockroachRoad"}) {
            drevanto::RoadImage* image = Child<drevanto::RoadImage>(form, name);
            image->horizontalScrollBar()->setValue(image->horizontalScrollBar()->maximum());
            image->verticalScrollBar()->setValue(image->verticalScrollBar()->maximum());
            image->viewport()->repaint();
        }
        Child<QPushButton>(form, "ButtonBanker")->click();
        form.repaint();
    }
    std::printf("%.3f %ld\n", watch.elapsed_, PeakKilobytes());
    return 0;
}
