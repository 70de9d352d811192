// One start-up, measured from the top of main to the end of the window's
// first paint; prints the milliseconds and exits. "window" starts Drevanto's
// main window; "baseline" an empty QMainWindow with one label in each of the
// window's two faces, the least any window showing those fonts costs.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

#include "../BenchWindow.h"
#include "Fonts.h"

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

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const bool baseline = argc > 1 && std::strcmp(argv[1], "baseline") == 0;
    QApplication app(argc, argv);
    drevanto::RegisterFontSubstitutes();
    std::unique_ptr<drevanto::BenchWindow> program;
    QWidget* window = nullptr;
    std::unique_ptr<QWidget> plain;
    if (baseline) {
        plain = Baseline();
        window = plain.get();
    } else {
        program = std::make_unique<drevanto::BenchWindow>();
        window = program->form.get();
    }
    FirstPaint watch(clock);
    window->installEventFilter(&watch);
    window->show();
    QApplication::exec();
    std::printf("%.3f\n", watch.elapsed_);
    return 0;
}
